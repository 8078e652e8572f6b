/*
 * Sets up the STEP design when the exporter is constructed, and completes and writes it when the
 * exporter is destroyed. In between, the other methods fill the design, the registry and the lists
 * of work put off until the end. Completion runs in a fixed order: views and styles first, then
 * representations and deferred references, then the removal of unused items, and last the reports
 * that depend on it. Failures reach the host as events, if there is an event manager.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "consumer/container_snapshots.h"
#include "corvane/events.h"
#include "corvane/values.h"
#include "exporter/ap_exporter.h"
#include "exporter/exporter.h"
#include "exporter/registry.h"
#include "pmi/semantic_pmi_exporter.h"
#include "step/sweep.h"
#include "step/writer.h"

namespace corvane {
namespace {

// Runs in the destructor, even inside its handler, so nothing may be thrown from here.
void PostFileError(const EventManager* eventManager, const UTF16String& path) noexcept {
    if (!eventManager) return;
    try {
        FileException failure(path);
        failure.SetReporter(Exception::ReporterEnum::kConsumer);
        eventManager->PostEvent(ExceptionEvent(std::move(failure)));
    } catch (...) {
        // Memory has run out twice, or a listener threw: no way to the host is left.
    }
}

}  // namespace

// The design takes its name from the member, as the parameter has been moved from by then. This
// needs `path` to be declared before `design` in the class.
STEPExporter::STEPExporter(UTF16String path, const STEPConsumerOptions& options)
    : path(std::move(path)),
      options(options),
      registry(STEPExportRegistry::Instance()),
      design(this->path.ToUTF8().Str()) {
    Initialize();
}

void STEPExporter::Initialize() {
    design.initialize_header();
    apExporter = STEPAPExporter::For(options.ApplicationProtocal(), design);
    design.ap_context = apExporter->APContext();
    RoseInterface::useDesign(&design);
}

// An exception must not leave a destructor, so a thrown error and a failed write both end as an
// event. If completing the design throws, no file is written. The registry is a shared instance
// and is emptied in either case, so that no ids stay behind for the next exporter.
STEPExporter::~STEPExporter() {
    try {
        CompleteDesign();
        if (!WriteFile()) PostFileError(eventManager, path);
    } catch (...) {
        PostFileError(eventManager, path);
    }
    registry.Clear();
}

// An item that was given no name needs no pass of its own: the class library writes it with the empty one.
void STEPExporter::CompleteDesign() {
    ExportViewPresentations(views, *this);
    PlaceStyledItems();
    for (const auto& [id, data] : productData) data->FlushRepresentations();
    ResolveDeferredReferences();
    // Last, when nothing more can come to refer to them.
    rose_discard_unused_items(design);
    ReportCalloutsNotEnded();
    ReportObjectsLeftOut();
}

void STEPExporter::ReportObjectsLeftOut() const {
    // The extra slot makes room for an entity number equal to the size: a design of 5 needs the
    // indices 0 to 5.
    std::vector<bool> left(design.size() + 1);
    for (const std::uint32_t number : design.discards()) left[number] = true;
    const auto isLeft = [&](stp_representation_item item) { return static_cast<bool>(left[item.entity_id()]); };
    for (const auto& [entry, kind] : recordedLeaves) {
        // `recordedLeaves` holds positions in `objectItems`, so entries there must keep their
        // places once recorded.
        const auto& [id, items] = *(objectItems.begin() + static_cast<std::ptrdiff_t>(entry));
        // An object counts as left out only if all its items were discarded. The test for
        // emptiness is needed because all_of is true for an empty range.
        if (!items.empty() && std::all_of(items.begin(), items.end(), isLeft))
            ReportError(std::string(kind) + " (" + id.Str() + ") is placed in no component; it was left out");
    }
}

bool STEPExporter::WriteFile() {
    const bool compress = options.WantCompression();
    design.format = compress ? RoseFormat::kStepZip : RoseFormat::kStep;
    RoseOutputFile file(design.name(), compress ? "wb" : "w");
    if (!file.is_open()) return false;
    const RoseWriteResult result = rose_write_design(design, file);
    // Buffered data may fail to reach the disk as late as on closing, so this result counts as
    // well.
    const bool closed = file.close();
    if (result.nonFiniteReals > 0) ReportError("The model holds numbers that are not finite; they were written as 0");
    return closed && !result.failed;
}

bool STEPExporter::IsAP242() const {
    return options.ApplicationProtocal() == STEPConsumerOptions::ApplicationProtocalEnum::kAP242;
}

const IValueLookup* STEPExporter::ValueLookup() const {
    return universe ? universe->ValueLookup() : nullptr;
}

void STEPExporter::ReportError(const UTF8String& message) const {
    if (eventManager) eventManager->PostEvent(ExceptionEvent(GeneralException(message)));
}

}  // namespace corvane
