#pragma once

#include <memory>

#include "corvane/annotations.h"
#include "corvane/components.h"
#include "corvane/geometry.h"
#include "corvane/presentation.h"
#include "corvane/settings.h"
#include "step_consumer_options.h"

namespace corvane {

class EventManager;
class IUniverse;
class STEPExporter;
class StepConsumerFilePropertyHelper;

/// The state behind a `STEPConsumer`. It owns the exporter while an export runs, and routes each streamed object.
class STEPConsumerImpl {
public:
    /// The options are borrowed.
    STEPConsumerImpl(UTF16String path, const STEPConsumerOptions& options);
    STEPConsumerImpl(const STEPConsumerImpl&) = delete;
    STEPConsumerImpl& operator=(const STEPConsumerImpl&) = delete;
    ~STEPConsumerImpl();

    const ModelingServiceSettings& Settings() const { return settings; }
    IdSet SupportedExtensions() const;

    /// Completes the export that this consumer holds, and starts another unless a second consumer's is running.
    void BeginProcess(const EventManager* eventManager, const IUniverse* universe);
    void EndProcess();
    bool IsRunning() const { return exporter != nullptr; }

    // These need a running export.

    void Consume(IFile& file);
    void Consume(IAssembly& assembly);
    void Consume(IPart& part);
    void Consume(IAnnotationCallout& callout);
    void Consume(IAnnotationCalloutElement& element);
    void Consume(IInstance& instance);
    void Consume(IGeometry& leaf);
    void Consume(IGroup& group);
    void Consume(ILayer& layer);
    void Consume(IRenderStyle& style);
    /// True when the object is borrowed until the export ends.
    bool Take(const ICamera& camera);
    bool Take(const IView& view);
    void EndContainerObjectConsume(const UTF8String& id);

private:
    /// False while another implementation holds the process-wide workspace.
    bool ClaimWorkspace();
    void ReleaseWorkspace();

    void KeepFirstFileProperties(const IComponent& component);
    void OpenComponent(std::unique_ptr<IComponent> snapshot);

    /// The implementation that holds the workspace; while none does, the one that was constructed or begun last.
    static inline STEPConsumerImpl* Current = nullptr;

    UTF16String path;
    const STEPConsumerOptions& options;
    EditableModelingServiceSettings settings;
    bool holdsWorkspace = false;
    std::unique_ptr<StepConsumerFilePropertyHelper> fileProperties;
    std::unique_ptr<STEPExporter> exporter;
};

}  // namespace corvane
