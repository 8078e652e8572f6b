#include "consumer/file_properties_snapshot.h"

#include <ctime>

namespace corvane {

std::unique_ptr<StepConsumerFilePropertyHelper> StepConsumerFilePropertyHelper::CreateCopy(
    const FileProperties* source) {
    if (source == nullptr) return nullptr;
    auto copy = std::make_unique<StepConsumerFilePropertyHelper>();
    source->Author(copy->author);
    source->Organization(copy->organization);
    source->Authorization(copy->authorization);
    source->OriginatingSystem(copy->originatingSystem);
    source->Description(copy->description);
    source->VersionId(copy->versionId);
    source->ProductId(copy->productId);
    source->TimeStamp(copy->timeStamp);
    return copy;
}

IsValueSpecifiedEnum StepConsumerFilePropertyHelper::TimeStamp(Time& time) const {
    std::tm calendar = timeStamp.Value();  // A copy, because mktime normalises its argument.
    if (calendar.tm_mday < 1 || std::mktime(&calendar) == -1) return IsValueSpecifiedEnum::kUnspecified;
    time = timeStamp;
    return IsValueSpecifiedEnum::kSpecified;
}

IsValueSpecifiedEnum StepConsumerFilePropertyHelper::Get(const UTF16String& copy, UTF16String& out) {
    if (copy.IsEmpty()) return IsValueSpecifiedEnum::kUnspecified;
    out = copy;
    return IsValueSpecifiedEnum::kSpecified;
}

}  // namespace corvane
