#include <algorithm>
#include <iterator>
#include <utility>

#include "exporter/exporter.h"

namespace corvane {

void STEPExporter::AddPendingObject(std::unique_ptr<IObject> container) {
    if (container) openContainers.push_back(std::move(container));
}

IObject* STEPExporter::CurrentContainer() const {
    return openContainers.empty() ? nullptr : openContainers.back().get();
}

IObject* STEPExporter::FindContainer(const UTF8String& id) const {
    const auto found = std::find_if(openContainers.rbegin(), openContainers.rend(),
                                    [&](const auto& container) { return container->Id() == id; });
    return found == openContainers.rend() ? nullptr : found->get();
}

void STEPExporter::RemovePendingFor(const IObject* container) {
    const auto found = std::find_if(openContainers.rbegin(), openContainers.rend(),
                                    [&](const auto& open) { return open.get() == container; });
    if (found != openContainers.rend()) openContainers.erase(std::prev(found.base()));
}

void STEPExporter::EndFile(IFile* file) {
    WriteFileHeader(file->FileProperties() ? file->FileProperties() : fallbackFileProperties);
    RemovePendingFor(file);
}

}  // namespace corvane
