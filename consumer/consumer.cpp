/*
 * Passes the calls of the host on to the implementation object, after a check that the object
 * isn't null and that an export is running. Cameras and views go through Offer, which can answer
 * kRetained; the other kinds go through Forward, which answers kReleased whatever happens. Objects
 * that arrive before BeginProcess has started an export, or after EndProcess, are dropped without
 * an error.
 */
#include "consumer/consumer_impl.h"
#include "corvane/mesh.h"
#include "corvane/topology.h"
#include "step_consumer.h"

namespace corvane {
namespace {

using Answer = IConsumer::ConsumptionReturnTypeEnum;

/// Hands an object to the running export, if there is one. Nothing refers to the object afterwards.
template <class Object>
Answer Forward(STEPConsumerImpl& impl, Object* object) {
    // The implementation uses its exporter unchecked, so the running test has to come first. The
    // static type of the object selects the overload.
    if (object && impl.IsRunning()) impl.Consume(*object);
    return Answer::kReleased;
}

/// The same for an object that the export may go on using.
template <class Object>
Answer Offer(STEPConsumerImpl& impl, Object* object) {
    // Take runs only for a real object in a running export; if it declines, the host gets the
    // object back.
    return object && impl.IsRunning() && impl.Take(*object) ? Answer::kRetained : Answer::kReleased;
}

}  // namespace

// The options must not be null and must outlive this consumer, since the implementation keeps a
// reference to them.
STEPConsumer::STEPConsumer(const UTF16String& path, STEPConsumerOptions* options)
    : impl(std::make_unique<STEPConsumerImpl>(path, *options)) {}

// Destroying the implementation also ends an export that is still running.
STEPConsumer::~STEPConsumer() = default;

const ModelingServiceSettings* STEPConsumer::CustomizedServices() const {
    return &impl->Settings();
}

IsValueSpecifiedEnum STEPConsumer::SupportedExtensions(IdSet& typeIds) const {
    // Adds to the set without clearing what the caller put there.
    for (const UTF8String& id : impl->SupportedExtensions()) typeIds.Add(id);
    return IsValueSpecifiedEnum::kSpecified;
}

void STEPConsumer::BeginProcess(const EventManager* eventManager, const IUniverse* universe,
                                const IParameterUtility* /*parameterUtility*/) {
    // Returns normally even when another consumer's export blocks this one; the objects that
    // follow are then dropped.
    impl->BeginProcess(eventManager, universe);
}

void STEPConsumer::EndContainerObjectConsume(const UTF8String& id) const {
    if (impl->IsRunning()) impl->EndContainerObjectConsume(id);
}

void STEPConsumer::EndProcess() {
    // Needs no running test, because the implementation returns at once when there is no exporter.
    impl->EndProcess();
}

Answer STEPConsumer::Consume(IFile* file) {
    return Forward(*impl, file);
}

Answer STEPConsumer::Consume(IAssembly* assembly) {
    return Forward(*impl, assembly);
}

Answer STEPConsumer::Consume(IPart* part) {
    return Forward(*impl, part);
}

Answer STEPConsumer::Consume(IAnnotationCallout* callout) {
    return Forward(*impl, callout);
}

Answer STEPConsumer::Consume(IAnnotationCalloutElement* element) {
    return Forward(*impl, element);
}

Answer STEPConsumer::Consume(IInstance* instance) {
    return Forward(*impl, instance);
}

// The implementation has no overload for this kind or for the other kinds of geometry below, so
// they all arrive there as IGeometry.
Answer STEPConsumer::Consume(IBrep* brep) {
    return Forward(*impl, brep);
}

Answer STEPConsumer::Consume(ICoordSys* coordSys) {
    return Forward(*impl, coordSys);
}

Answer STEPConsumer::Consume(ICurve* curve) {
    return Forward(*impl, curve);
}

Answer STEPConsumer::Consume(IGeometricSet* set) {
    return Forward(*impl, set);
}

Answer STEPConsumer::Consume(IPoint* point) {
    return Forward(*impl, point);
}

Answer STEPConsumer::Consume(IPointCloud* cloud) {
    return Forward(*impl, cloud);
}

Answer STEPConsumer::Consume(IPolygonMesh* mesh) {
    return Forward(*impl, mesh);
}

Answer STEPConsumer::Consume(ISketch* sketch) {
    return Forward(*impl, sketch);
}

Answer STEPConsumer::Consume(IWorkPlane* plane) {
    return Forward(*impl, plane);
}

Answer STEPConsumer::Consume(IGroup* group) {
    return Forward(*impl, group);
}

Answer STEPConsumer::Consume(ILayer* layer) {
    return Forward(*impl, layer);
}

Answer STEPConsumer::Consume(IRenderStyle* style) {
    return Forward(*impl, style);
}

// After kRetained the host has to keep the camera alive until the export ends.
Answer STEPConsumer::Consume(ICamera* camera) {
    return Offer(*impl, camera);
}

Answer STEPConsumer::Consume(IView* view) {
    return Offer(*impl, view);
}

}  // namespace corvane
