#include "corvane/object.h"

#include "corvane/annotations.h"
#include "corvane/components.h"
#include "corvane/consumer.h"
#include "corvane/extension_data.h"
#include "corvane/geometry.h"
#include "corvane/mesh.h"
#include "corvane/opaque_objects.h"
#include "corvane/presentation.h"
#include "corvane/topology.h"

namespace corvane {

BaseExtensionData::~BaseExtensionData() = default;
BaseOptions::~BaseOptions() = default;
FileProperties::~FileProperties() = default;
IAttributeSets::~IAttributeSets() = default;
IComponent::~IComponent() = default;
IConsumer::~IConsumer() = default;
IGeometry::~IGeometry() = default;
IObject::~IObject() = default;
ITransformable::~ITransformable() = default;
IUnit::~IUnit() = default;
IVisible::~IVisible() = default;
ObjectVisitor::~ObjectVisitor() = default;

void IAnimation::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IAnnotationCallout::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IAnnotationCalloutElement::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IAssembly::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IAssemblyFeatureOverride::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IBrep::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ICamera::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IConfig::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ICoordSys::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ICurve::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IExtensionGeometry::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IFile::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IGenericObject::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IGeometricSet::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IGroup::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IInstance::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ILayer::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ILight::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ILod::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IMaterial::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IMaterialTexture::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IPart::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IPoint::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IPointCloud::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IPolygonMesh::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IRenderStyle::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void ISketch::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IView::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IWorkAxis::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IWorkPlane::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

void IWorkPoint::AcceptVisitor(ObjectVisitor* visitor) {
    visitor->Visit(this);
}

}  // namespace corvane
