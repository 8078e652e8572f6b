#pragma once

#include "corvane/codes.h"
#include "corvane/export.h"
#include "corvane/extension_data.h"
#include "corvane/ids.h"
#include "corvane/interface.h"
#include "corvane/strings.h"
#include "corvane/transform.h"
#include "corvane/units.h"

namespace corvane {

class IAnimation;
class IAnnotationCallout;
class IAnnotationCalloutElement;
class IAssembly;
class IAssemblyFeatureOverride;
class IBrep;
class ICamera;
class IConfig;
class ICoordSys;
class ICurve;
class IExtensionGeometry;
class IFile;
class IGenericObject;
class IGeometricSet;
class IGroup;
class IInstance;
class ILayer;
class ILight;
class ILod;
class IMaterial;
class IMaterialTexture;
class IPart;
class IPoint;
class IPointCloud;
class IPolygonMesh;
class IRenderStyle;
class ISketch;
class IView;
class IWorkAxis;
class IWorkPlane;
class IWorkPoint;

/// Tells the kinds of object apart. Every overload does nothing, so a visitor overrides only the kinds it handles.
class CORVANE_API ObjectVisitor {
public:
    virtual ~ObjectVisitor();

    virtual void Visit(IAnimation* /*object*/) {}
    virtual void Visit(IAnnotationCallout* /*object*/) {}
    virtual void Visit(IAnnotationCalloutElement* /*object*/) {}
    virtual void Visit(IAssembly* /*object*/) {}
    virtual void Visit(IAssemblyFeatureOverride* /*object*/) {}
    virtual void Visit(IBrep* /*object*/) {}
    virtual void Visit(ICamera* /*object*/) {}
    virtual void Visit(IConfig* /*object*/) {}
    virtual void Visit(ICoordSys* /*object*/) {}
    virtual void Visit(ICurve* /*object*/) {}
    virtual void Visit(IExtensionGeometry* /*object*/) {}
    virtual void Visit(IFile* /*object*/) {}
    virtual void Visit(IGenericObject* /*object*/) {}
    virtual void Visit(IGeometricSet* /*object*/) {}
    virtual void Visit(IGroup* /*object*/) {}
    virtual void Visit(IInstance* /*object*/) {}
    virtual void Visit(ILayer* /*object*/) {}
    virtual void Visit(ILight* /*object*/) {}
    virtual void Visit(ILod* /*object*/) {}
    virtual void Visit(IMaterial* /*object*/) {}
    virtual void Visit(IMaterialTexture* /*object*/) {}
    virtual void Visit(IPart* /*object*/) {}
    virtual void Visit(IPoint* /*object*/) {}
    virtual void Visit(IPointCloud* /*object*/) {}
    virtual void Visit(IPolygonMesh* /*object*/) {}
    virtual void Visit(IRenderStyle* /*object*/) {}
    virtual void Visit(ISketch* /*object*/) {}
    virtual void Visit(IView* /*object*/) {}
    virtual void Visit(IWorkAxis* /*object*/) {}
    virtual void Visit(IWorkPlane* /*object*/) {}
    virtual void Visit(IWorkPoint* /*object*/) {}

protected:
    CORVANE_COPYABLE_INTERFACE(ObjectVisitor);
};

/// Anything that a host streams. Here and in every interface, an operation that is not pure is optional: its base
/// version answers "not specified", null or empty, and leaves the out-parameter alone.
class CORVANE_API IObject {
public:
    virtual ~IObject();

    /// Calls the visitor's overload for the object's own interface.
    virtual void AcceptVisitor(ObjectVisitor* visitor) = 0;

    /// Unique within a stream.
    virtual UTF8String Id() const = 0;
    virtual UTF16String Name() const { return {}; }

    /// Ids of property values, which the universe resolves.
    virtual IdSet Properties() const { return {}; }

    virtual IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& /*typeId*/,
                                                       ExtensionDataContent& /*content*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }

protected:
    CORVANE_COPYABLE_INTERFACE(IObject);
};

class CORVANE_API IUnit {
public:
    virtual ~IUnit();

    /// The unit in which lengths are shown to the user.
    virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& /*unit*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }

    /// The unit of the coordinates.
    virtual IsValueSpecifiedEnum ModelLengthUnit(UnitTypeEnum& /*unit*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }

protected:
    CORVANE_COPYABLE_INTERFACE(IUnit);
};

class CORVANE_API IVisible {
public:
    virtual ~IVisible();

    /// The object's own flag; whatever contains the object may still hide it.
    virtual bool IsVisible() const { return true; }

protected:
    CORVANE_COPYABLE_INTERFACE(IVisible);
};

class CORVANE_API ITransformable {
public:
    virtual ~ITransformable();

    /// Owned by the object; null stands for the identity.
    virtual const Matrix3d* Transformation() const { return nullptr; }

protected:
    CORVANE_COPYABLE_INTERFACE(ITransformable);
};

/// Objects that belong to a file or component without being its children.
class CORVANE_API IAttributeSets {
public:
    virtual ~IAttributeSets();

    /// Ids of the saved views.
    virtual IdSet ViewSet() const { return {}; }
    virtual IdSet AuxiliarySet() const { return {}; }

protected:
    CORVANE_COPYABLE_INTERFACE(IAttributeSets);
};

}  // namespace corvane
