#pragma once

#include "corvane/object.h"

namespace corvane {

class AnalyticsWorkdata;
class EventListener;
class EventManager;
class IParameterUtility;
class IUniverse;
class ModelingServiceSettings;

/// The attributes of a named entity that has no object interface.
class EntityAttributes {};

/// The state of an earlier translation, for consumers that update their output.
class SnapshotStream {};

/// Base of a consumer's options.
class CORVANE_API BaseOptions {
public:
    virtual ~BaseOptions();

protected:
    CORVANE_COPYABLE_INTERFACE(BaseOptions);
};

/// Receives a model from a host: `BeginProcess`, one `Consume` for each object, `EndProcess`. A file, assembly, part,
/// callout or callout element is a container: what follows belongs to it until `EndContainerObjectConsume` names it.
/// The host calls from one thread at a time.
class CORVANE_API IConsumer {
public:
    enum class ConsumptionReturnTypeEnum {
        kRetained = 0,  ///< The consumer goes on using the object; the host keeps it alive until `EndProcess` returns.
        kReleased = 1,  ///< The consumer is done with the object.
    };

    virtual ~IConsumer();

    /// What the host should do to the geometry before streaming it. Owned by the consumer; null asks for nothing.
    virtual const ModelingServiceSettings* CustomizedServices() const { return nullptr; }

    /// Adds the type ids of the extension data that the consumer reads.
    virtual IsValueSpecifiedEnum SupportedExtensions(IdSet& /*typeIds*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }

    /// Each argument may be null, and is borrowed until `EndProcess` returns.
    virtual void BeginProcess(const EventManager* eventManager, const IUniverse* universe,
                              const IParameterUtility* parameterUtility) = 0;
    virtual void EndContainerObjectConsume(const UTF8String& id) const = 0;
    virtual void EndProcess() = 0;

    /// The base versions ignore the object.
    virtual ConsumptionReturnTypeEnum Consume(IAnimation* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IAnnotationCallout* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IAnnotationCalloutElement* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IAssembly* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IAssemblyFeatureOverride* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IBrep* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ICamera* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IConfig* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ICoordSys* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ICurve* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IExtensionGeometry* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IFile* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IGenericObject* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IGeometricSet* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IGroup* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IInstance* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ILayer* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ILight* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ILod* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IMaterial* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IMaterialTexture* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IPart* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IPoint* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IPointCloud* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IPolygonMesh* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IRenderStyle* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(ISketch* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IView* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IWorkAxis* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IWorkPlane* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(IWorkPoint* /*object*/) { return kIgnored; }
    virtual ConsumptionReturnTypeEnum Consume(const SnapshotStream& /*stream*/) { return kIgnored; }
    virtual void Consume(const UTF8String& /*name*/, const EntityAttributes& /*attributes*/) {}

    virtual EventListener* TranslationEventListener() { return nullptr; }
    virtual AnalyticsWorkdata* WorkdataForAnalytics() { return nullptr; }
    virtual void WorkflowId(const UTF8String& /*id*/) {}

    /// The consumer's configuration as a text from which the host can replay a translation; empty when it keeps none.
    virtual UTF8String SerializedJournalString() const { return {}; }
    /// False when the consumer cannot be configured from the text.
    virtual bool ParseSerializedJournalString(const UTF8String& /*journal*/) { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(IConsumer);

private:
    static constexpr ConsumptionReturnTypeEnum kIgnored = ConsumptionReturnTypeEnum::kReleased;
};

}  // namespace corvane
