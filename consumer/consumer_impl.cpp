/*
 * Runs an export from start to end and routes each streamed object to its place. BeginProcess
 * claims the workspace and creates the exporter, Consume and Take feed it, and EndProcess destroys
 * it and gives the workspace back. Files, assemblies, parts and instances are copied into
 * snapshots that the exporter takes over, while other geometry goes through a visitor into the
 * current container. Groups, layers, styles, cameras and views go to the registry shared through
 * Instance(). An exporter exists only while this object holds the workspace.
 */
#include "consumer/consumer_impl.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "consumer/container_snapshots.h"
#include "consumer/service_settings.h"
#include "consumer/visitors.h"
#include "corvane/events.h"
#include "exporter/exporter.h"
#include "exporter/registry.h"

namespace corvane {
namespace {

/// Guards `Current` and every `holdsWorkspace`: two consumers that meet may well be on two threads.
std::mutex workspaceMutex;

/// The product of the container is written without a creation date then.
template <class Snapshot>
void ReportRefusedTimeStamp(const STEPExporter& exporter, const Snapshot& snapshot, std::string_view kind) {
    if (!snapshot.RefusedTimeStamp()) return;
    exporter.ReportError(std::string(kind) + " (" + snapshot.Id().Str() +
                         ") has a time stamp that is no moment of the calendar; it was left out");
}

}  // namespace

STEPConsumerImpl::STEPConsumerImpl(UTF16String path, const STEPConsumerOptions& options)
    : path(std::move(path)), options(options), settings(MakeServiceSettings(options)) {
    const std::scoped_lock lock(workspaceMutex);
    // Current can be dereferenced here because the destructor clears it under the same mutex.
    if (!Current || !Current->holdsWorkspace) Current = this;
}

STEPConsumerImpl::~STEPConsumerImpl() {
    // Has to come before the lock: it may call ReleaseWorkspace, which locks the same
    // non-recursive mutex.
    EndProcess();
    const std::scoped_lock lock(workspaceMutex);
    if (Current == this) Current = nullptr;
}

bool STEPConsumerImpl::ClaimWorkspace() {
    const std::scoped_lock lock(workspaceMutex);
    // Test and claim share one lock, or two threads could both find the workspace free. The test
    // also refuses this very object if it already holds the workspace.
    if (Current && Current->holdsWorkspace) return false;
    Current = this;
    holdsWorkspace = true;
    return true;
}

void STEPConsumerImpl::ReleaseWorkspace() {
    const std::scoped_lock lock(workspaceMutex);
    // Current stays as it is; the next claim or construction may replace it.
    holdsWorkspace = false;
}

IdSet STEPConsumerImpl::SupportedExtensions() const {
    return SupportedExtensionIds(options);
}

void STEPConsumerImpl::BeginProcess(const EventManager* eventManager, const IUniverse* universe) {
    // Without this, an export of our own that is still open would make the claim below fail.
    EndProcess();
    if (!ClaimWorkspace()) {
        // With no event manager the refusal is silent, and only IsRunning() tells.
        if (!eventManager) return;
        eventManager->PostEvent(ExceptionEvent(GeneralException("Another STEP export is running in this process")));
        return;
    }
    try {
        exporter = std::make_unique<STEPExporter>(path, options);
    } catch (...) {
        // The exporter is still null here, so EndProcess would return early and leave the
        // workspace claimed until this object is destroyed.
        ReleaseWorkspace();
        throw;
    }
    exporter->SetEventManager(eventManager);
    exporter->SetUniverse(universe);
}

void STEPConsumerImpl::EndProcess() {
    // Makes repeated calls harmless: the host, BeginProcess and the destructor all come here.
    if (!exporter) return;
    // The order matters. The exporter holds a plain pointer to the file properties, so it goes
    // first, and the workspace is released last so that no other export starts while this one is
    // being completed.
    exporter.reset();
    fileProperties.reset();
    ReleaseWorkspace();
}

void STEPConsumerImpl::Consume(IFile& file) {
    auto snapshot = std::make_unique<STEPConsumerFileHelper>(&file, SupportedExtensions());
    ReportRefusedTimeStamp(*exporter, *snapshot, "File");
    exporter->AddPendingObject(std::move(snapshot));
}

void STEPConsumerImpl::Consume(IAssembly& assembly) {
    KeepFirstFileProperties(assembly);
    auto snapshot = std::make_unique<STEPConsumerAssemblyHelper>(&assembly, SupportedExtensions());
    ReportRefusedTimeStamp(*exporter, *snapshot, "Assembly");
    // The exporter reads the snapshot while this function still owns it; OpenComponent then moves
    // the ownership over.
    exporter->AddAssembly(*snapshot);
    OpenComponent(std::move(snapshot));
}

void STEPConsumerImpl::Consume(IPart& part) {
    KeepFirstFileProperties(part);
    auto snapshot = std::make_unique<STEPConsumerPartHelper>(&part, SupportedExtensions());
    ReportRefusedTimeStamp(*exporter, *snapshot, "Part");
    exporter->AddPart(*snapshot);
    OpenComponent(std::move(snapshot));
}

void STEPConsumerImpl::KeepFirstFileProperties(const IComponent& component) {
    // A component without file properties leaves this null, so the next component gets its chance.
    if (fileProperties) return;
    fileProperties = StepConsumerFilePropertyHelper::CreateCopy(component.FileProperties());
    exporter->SetFallbackFileProperties(fileProperties.get());
}

void STEPConsumerImpl::OpenComponent(std::unique_ptr<IComponent> snapshot) {
    // Taken before the move, which empties the pointer but leaves the object at its address. The
    // last call relies on the exporter keeping it alive.
    const IComponent& component = *snapshot;
    exporter->AddPendingObject(std::move(snapshot));
    exporter->RegisterComponentHelper(component);
}

void STEPConsumerImpl::Consume(IAnnotationCallout& callout) {
    exporter->AddCallout(callout);
}

void STEPConsumerImpl::Consume(IAnnotationCalloutElement& element) {
    exporter->AddCalloutElement(element);
}

void STEPConsumerImpl::Consume(IInstance& instance) {
    // Copied, because the host is told kReleased and may free the instance.
    exporter->AddInstance(std::make_unique<STEPConsumerInstanecHelper>(&instance));
}

void STEPConsumerImpl::Consume(IGeometry& leaf) {
    STEPObjectConsumingVisitor(*exporter, leaf).ConsumeInto(exporter->CurrentContainer());
}

void STEPConsumerImpl::Consume(IGroup& group) {
    STEPExportRegistry::Instance().AddGroup(group);
}

void STEPConsumerImpl::Consume(ILayer& layer) {
    // An unwanted layer is dropped silently; the host gets the same answer either way.
    if (options.WantLayer()) STEPExportRegistry::Instance().AddLayer(layer);
}

void STEPConsumerImpl::Consume(IRenderStyle& style) {
    for (const UTF8String& warning : STEPExportRegistry::Instance().AddRenderStyle(style))
        exporter->ReportError(warning);
}

bool STEPConsumerImpl::Take(const ICamera& camera) {
    // Declining makes Offer answer kReleased, so the host needn't keep the camera.
    if (!exporter->IsAP242()) return false;
    STEPExportRegistry::Instance().AddCamera(camera);
    return true;
}

bool STEPConsumerImpl::Take(const IView& view) {
    if (!exporter->IsAP242()) return false;
    STEPExportRegistry::Instance().AddView(view);
    return true;
}

void STEPConsumerImpl::EndContainerObjectConsume(const UTF8String& id) {
    STEPHierarchicalContainerVisitor(*exporter).EndContainer(exporter->FindContainer(id));
}

}  // namespace corvane
