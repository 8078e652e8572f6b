#pragma once

#include <memory>

#include "corvane/consumer.h"
#include "corvane/strings.h"
#include "step_consumer_options.h"

namespace corvane {

class STEPConsumerImpl;

/// Writes the model that a host streams into it as one STEP file.
///
///     STEPConsumerOptions options;
///     options.SetApplicationProtocal(STEPConsumerOptions::ApplicationProtocalEnum::kAP242);
///     STEPConsumer consumer(u"clamp.stp", &options);
///     consumer.BeginProcess(&events, &universe, nullptr);
///     consumer.Consume(file);  // Then all that the file contains.
///     consumer.EndContainerObjectConsume(file->Id());
///     consumer.EndProcess();   // Writes clamp.stp.
///
/// Failures, such as a file that can't be written, are posted to the event manager. One export runs at a time in a
/// process, driven from one thread at a time.
class CORVANE_STEP_CONSUMER_API STEPConsumer : public IConsumer {
public:
    /// The options must not be null, and must outlive the consumer. The path is not touched before the export ends.
    STEPConsumer(const UTF16String& path, STEPConsumerOptions* options);
    /// Completes an export that is still running, as EndProcess does.
    ~STEPConsumer() override;
    STEPConsumer(const STEPConsumer&) = delete;
    STEPConsumer& operator=(const STEPConsumer&) = delete;

    /// How the host should prepare the geometry, going by the options as they were at construction.
    const ModelingServiceSettings* CustomizedServices() const override;
    /// Adds the ids of the semantic-PMI data, if the options want it, and then that of physical materials.
    IsValueSpecifiedEnum SupportedExtensions(IdSet& typeIds) const override;

    /// Starts an export, after completing the one that this consumer may still hold. While another consumer's export
    /// is running, it posts a GeneralException instead and the stream is ignored. The parameter utility is not used.
    void BeginProcess(const EventManager* eventManager, const IUniverse* universe,
                      const IParameterUtility* parameterUtility) override;
    /// Ends the open container with this id, if there is one.
    void EndContainerObjectConsume(const UTF8String& id) const override;
    /// Writes the file. Does nothing when no export is running.
    void EndProcess() override;

    /// Kinds of object without an overload below are ignored, and so is every object while no export is running.
    using IConsumer::Consume;

    /// Containers, which stay open until they are ended. They are copied, so the host may release them at once.
    ConsumptionReturnTypeEnum Consume(IFile* file) override;
    ConsumptionReturnTypeEnum Consume(IAssembly* assembly) override;
    ConsumptionReturnTypeEnum Consume(IPart* part) override;
    ConsumptionReturnTypeEnum Consume(IAnnotationCallout* callout) override;
    /// Dropped unless the container opened last is a callout.
    ConsumptionReturnTypeEnum Consume(IAnnotationCalloutElement* element) override;

    /// A placement of a component, which is written when the container that lists it ends.
    ConsumptionReturnTypeEnum Consume(IInstance* instance) override;

    /// Geometry. It belongs to the container opened last, and is dropped when none is open.
    ConsumptionReturnTypeEnum Consume(IBrep* brep) override;
    ConsumptionReturnTypeEnum Consume(ICoordSys* coordSys) override;
    ConsumptionReturnTypeEnum Consume(ICurve* curve) override;
    ConsumptionReturnTypeEnum Consume(IGeometricSet* set) override;
    ConsumptionReturnTypeEnum Consume(IPoint* point) override;
    ConsumptionReturnTypeEnum Consume(IPointCloud* cloud) override;
    ConsumptionReturnTypeEnum Consume(IPolygonMesh* mesh) override;
    ConsumptionReturnTypeEnum Consume(ISketch* sketch) override;
    ConsumptionReturnTypeEnum Consume(IWorkPlane* plane) override;

    /// Presentation, which other objects name by id or which names them.
    ConsumptionReturnTypeEnum Consume(IGroup* group) override;
    ConsumptionReturnTypeEnum Consume(ILayer* layer) override;
    ConsumptionReturnTypeEnum Consume(IRenderStyle* style) override;

    /// Under AP242 these answer kRetained, and the host keeps the object alive until the export has ended.
    /// Under the other protocols they are ignored.
    ConsumptionReturnTypeEnum Consume(ICamera* camera) override;
    ConsumptionReturnTypeEnum Consume(IView* view) override;

private:
    std::unique_ptr<STEPConsumerImpl> impl;
};

}  // namespace corvane
