#pragma once

#include <cstddef>
#include <cstdint>

#include "corvane/color.h"
#include "corvane/object.h"
#include "corvane/vectors.h"

namespace corvane {

enum class LineFontEnum : std::uint32_t {
    kContinuous = 0,
    kDashed = 1,
    kDotted = 6,
    kChain = 7,
    kChainDoubleDash = 8,
};

enum class MarkerEnum : std::uint32_t {
    kDot = 0,
    kX = 1,
    kPlus = 2,
    kAsterisk = 3,
    kSquare = 4,
    kTriangle = 5,
    kCircle = 6,
};

/// The kind of geometry that a render style is meant for.
enum class StyleTargetEnum : std::uint32_t { kSurface = 0, kCurve = 1, kPoint = 2 };

enum class ProjectionKindEnum : std::uint32_t { kParallel = 0, kPerspective = 1 };

/// How surfaces, curves and points are drawn. Objects name their styles by id.
class CORVANE_API IRenderStyle : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual IsValueSpecifiedEnum StyleColor(Color& /*color*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    /// From 0, clear, to 1, opaque.
    virtual IsValueSpecifiedEnum Opacity(double& /*opacity*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum MarkerCode(MarkerEnum& /*marker*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum MarkerSize(double& /*size*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum LineFontCode(LineFontEnum& /*font*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
    virtual IsValueSpecifiedEnum LineWidth(double& /*width*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum TargetCode(StyleTargetEnum& /*target*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
};

/// A named selection of objects and other groups.
class CORVANE_API IGroup : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual IdSet MemberIds() const = 0;
    virtual UTF16String Description() const { return {}; }
};

class CORVANE_API ILayer : public IObject, public IVisible {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::uint32_t LayerNumber() const = 0;
    virtual IdSet MemberIds() const = 0;
    /// The objects whose layer table holds this layer.
    virtual IdSet AssociatedIds() const { return {}; }
    virtual UTF16String Description() const { return {}; }
};

class CORVANE_API ICamera : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual ProjectionKindEnum ProjectionKind() const { return ProjectionKindEnum::kParallel; }
    /// The unit of the position, the view plane distance and the view height.
    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return IsValueSpecifiedEnum::kUnspecified; }

    virtual corvane::Position Position() const = 0;
    virtual UnitVector Direction() const = 0;
    virtual UnitVector UpVector() const = 0;

    virtual IsValueSpecifiedEnum ViewPlaneDistance(double& /*distance*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
    /// Width over height.
    virtual IsValueSpecifiedEnum AspectRatio(double& /*ratio*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum ViewHeight(double& /*height*/) const { return IsValueSpecifiedEnum::kUnspecified; }
};

/// A saved view of a component: cameras, and overrides of how single children or occurrences appear in it.
class CORVANE_API IView : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual IdSet CameraIds() const = 0;
    virtual bool IsActive() const { return false; }
    /// The unit of the overrides' translations.
    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return IsValueSpecifiedEnum::kUnspecified; }

    /// The caller keeps the index of the getters below under this count.
    virtual std::size_t NumberOfOverrides() const { return 0; }
    /// Ids from a child of the component downwards.
    virtual IdSet OverridePath(std::size_t /*index*/) const { return {}; }
    virtual bool OverrideVisibility(std::size_t /*index*/) const { return true; }
    virtual Matrix3d OverrideTransformation(std::size_t /*index*/) const { return {}; }
    virtual IdSet OverrideStyles(std::size_t /*index*/) const { return {}; }
};

}  // namespace corvane
