/*
 * Fills the name and description parts of the design's header in memory. Most texts come from the
 * export options first and from the file's properties where an option is empty.
 */
#include <string>

#include "corvane/string_util.h"
#include "corvane/version.h"
#include "exporter/ap_exporter.h"
#include "exporter/exporter.h"

namespace corvane {

void STEPExporter::WriteFileHeader(const FileProperties* properties) {
    // The option is taken by value, so the getter overwrites only this copy. Its status is not
    // looked at: whatever the copy then holds is used, and without properties an empty option
    // stays empty.
    const auto text = [&](UTF16String option, IsValueSpecifiedEnum (FileProperties::*getter)(UTF16String&) const) {
        if (option.IsEmpty() && properties) (properties->*getter)(option);
        return option.ToUTF8().Str();
    };

    RoseFileName& file = design.header_name;
    file.name = StringUtil::ExtractFileName(path).ToUTF8().Str();
    file.author = {text(options.Author(), &FileProperties::Author)};
    file.organization = {text(options.Organizaton(), &FileProperties::Organization)};
    file.authorization = text(options.Authorization(), &FileProperties::Authorization);
    file.originating_system = text(options.OriginatingSystem(), &FileProperties::OriginatingSystem);
    if (file.originating_system.empty()) {
        file.originating_system = Version::ProductName().Str() + " v" + Version::BuildId().Str();
    }

    std::vector<std::string>& description = design.header_description.description;
    // Pushed even when empty, so the recommended practice, if there is one, comes after it.
    description.push_back(text(options.Description(), &FileProperties::Description));
    if (UTF8String practice; apExporter->RecommendedPractice(practice)) description.push_back(practice.Str());
    if (!options.WantNullStyle()) description.emplace_back("WantNullStyle is turned off");
}

}  // namespace corvane
