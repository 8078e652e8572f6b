#pragma once

#include <cstddef>

#include "corvane/curve_data.h"
#include "corvane/object.h"
#include "corvane/sub_entities.h"
#include "corvane/vectors.h"

namespace corvane {

/// A leaf of a container. The caller keeps the index of every indexed getter below the matching count.
class CORVANE_API IGeometry : public IObject, public ITransformable, public IUnit, public IVisible {
public:
    /// What a real value answers when the source gives none.
    static constexpr double kNoRealValue = -1.0;

    ~IGeometry() override;

    /// Ids of the object's own render styles.
    virtual IdSet Styles() const { return {}; }
    virtual IdSet AuxiliaryIds() const { return {}; }

    /// Attributes of the source system, which the framework carries without interpreting them.
    virtual double RealValue1() const { return kNoRealValue; }
    virtual double RealValue2() const { return kNoRealValue; }
    virtual double RealValue3() const { return kNoRealValue; }
    virtual bool FlagValue() const { return true; }

protected:
    CORVANE_COPYABLE_INTERFACE(IGeometry);
};

class CORVANE_API IPoint : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual double X() const = 0;
    virtual double Y() const = 0;
    virtual double Z() const = 0;
};

class CORVANE_API IPointCloud : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountPoints() const = 0;
    virtual Position PointAt(std::size_t index) const = 0;
};

/// A free curve of one or more segments.
class CORVANE_API ICurve : public IGeometry, public ISubEntityStyles {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountCurveData() const = 0;
    /// Owned by the curve; may be null.
    virtual const ICurveData* CurveDataAt(std::size_t index) const = 0;

    /// Whether the curve draws an annotation and is no part of the model.
    virtual IsValueSpecifiedEnum IsGraphicPMI_ex(bool& /*isGraphic*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
};

/// A right-handed coordinate system. Its directions need not have unit length.
class CORVANE_API ICoordSys : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual Position Origin() const = 0;
    virtual Vector XDirection() const = 0;
    virtual Vector YDirection() const = 0;
};

class CORVANE_API IWorkPlane : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual Position Origin() const = 0;
    virtual Vector Normal() const = 0;
    virtual IsValueSpecifiedEnum XDirection(Vector& /*direction*/) const { return IsValueSpecifiedEnum::kUnspecified; }
};

/// Gathers leaves of the same component, which are streamed on their own after the set.
class CORVANE_API IGeometricSet : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountChildren() const = 0;
    virtual GeometricSetChildId ChildAt(std::size_t index) const = 0;
};

/// Gathers curves and points of the same component, which are streamed on their own after the sketch.
class CORVANE_API ISketch : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    /// The members are those of the first set, then those of the second.
    virtual IdSet ChildIdSet1() const = 0;
    virtual IdSet ChildIdSet2() const { return {}; }
};

}  // namespace corvane
