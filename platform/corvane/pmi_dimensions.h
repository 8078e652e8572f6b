/*
 * Describes dimensions as PMI objects in two parallel trees: a location relates two shape aspects,
 * a size belongs to one, and both have variants with an angle relator or a path. Aspects are named
 * by PMI id rather than by pointer, and nothing here checks that an id resolves. Ids and values
 * come in through the constructors, while the optional parts start unset and are filled by
 * setters. SemanticExtensionData::IdsOfKind tests for the two base classes, so a variant is listed
 * under its base.
 */
#pragma once

#include <optional>
#include <utility>

#include "corvane/pmi_base.h"
#include "corvane/pmi_measures.h"
#include "corvane/transform.h"

namespace corvane::PMI3DAExtensionData {

/// Which of the two angles between the features is meant.
enum class AngleRelatorTypeEnum { kEqual, kLarge, kSmall };

/// A distance or an angle from one shape aspect (relating) to another (related).
class CORVANE_API DimensionalLocation : public PMIBase {
public:
    // No enumerator stands for "not given". The empty optional does that, so an answer of
    // kLinearDistance means that it was set.
    enum class LinearDistanceSubtypeEnum {
        kLinearDistance,
        kCentreOuter,
        kCentreInner,
        kOuterCentre,
        kOuterOuter,
        kOuterInner,
        kInnerCentre,
        kInnerOuter,
        kInnerInner,
        kCurvedDistance,
    };

    // The first three arguments have one type, so a swap compiles unnoticed. With "faceA" before
    // "faceB" the dimension runs from faceA to faceB. A bare Measure converts to the last
    // argument.
    DimensionalLocation(UTF8String id, UTF8String relatingId, UTF8String relatedId, MeasureWithTolerance value)
        : PMIBase(std::move(id)),
          relatingId(std::move(relatingId)),
          relatedId(std::move(relatedId)),
          value(std::move(value)) {}

    const UTF8String& RelatingTargetId() const { return relatingId; }
    const UTF8String& RelatedTargetId() const { return relatedId; }
    const MeasureWithTolerance& Value() const { return value; }
    IsValueSpecifiedEnum LinearDistanceSubtype(LinearDistanceSubtypeEnum& out) const {
        return CopyIfSpecified(subtype, out);
    }
    IsValueSpecifiedEnum Orientation(Matrix3d& out) const { return CopyIfSpecified(orientation, out); }

    // A later call replaces the earlier subtype. No setter returns it to the unset state.
    void SetLinearDistanceSubtype(LinearDistanceSubtypeEnum type) { subtype = type; }
    void SetOrientation(const Matrix3d& placement) { orientation = placement; }

private:
    UTF8String relatingId;
    UTF8String relatedId;
    // Present in every location, yet its parts may be absent, so reading the number takes a second
    // check, on the answer of its own Value(out).
    MeasureWithTolerance value;
    std::optional<LinearDistanceSubtypeEnum> subtype;
    // Optional, so that a reader can tell a location without a placement from one whose matrix
    // happens to be the default.
    std::optional<Matrix3d> orientation;
};

/// A location whose relating aspect is the origin of the measurement.
class CORVANE_API DirectedDimensionalLocation : public DimensionalLocation {
public:
    using DimensionalLocation::DimensionalLocation;
};

// Adds only the relator. The subtype and orientation of the base remain available, and unset until
// their setters are called.
class CORVANE_API AngularLocation : public DimensionalLocation {
public:
    AngularLocation(UTF8String id, UTF8String relatingId, UTF8String relatedId, MeasureWithTolerance value,
                    AngleRelatorTypeEnum relator = AngleRelatorTypeEnum::kEqual)
        : DimensionalLocation(std::move(id), std::move(relatingId), std::move(relatedId), std::move(value)),
          relator(relator) {}

    AngleRelatorTypeEnum AngleRelator() const { return relator; }

private:
    // Not an optional: a caller who names no relator gets kEqual, and a reader can't tell that
    // from an explicit kEqual.
    AngleRelatorTypeEnum relator;
};

class CORVANE_API DimensionalLocationWithPath : public DimensionalLocation {
public:
    // The path id comes after the value, apart from the other ids, and names a third aspect
    // besides the two ends.
    DimensionalLocationWithPath(UTF8String id, UTF8String relatingId, UTF8String relatedId, MeasureWithTolerance value,
                                UTF8String pathId)
        : DimensionalLocation(std::move(id), std::move(relatingId), std::move(relatedId), std::move(value)),
          pathId(std::move(pathId)) {}

    /// The shape aspect along which the distance is measured.
    const UTF8String& PathId() const { return pathId; }

private:
    UTF8String pathId;
};

/// A size of one shape aspect.
class CORVANE_API DimensionalSize : public PMIBase {
public:
    enum class DimensionalSizeSubtypeEnum {
        kCurveLength,
        kDiameter,
        kSphericalDiameter,
        kRadius,
        kSphericalRadius,
        kToroidalMinorDiameter,
        kToroidalMajorDiameter,
        kToroidalMinorRadius,
        kToroidalMajorRadius,
        kToroidalHighMajorDiameter,
        kToroidalLowMajorDiameter,
        kToroidalHighMajorRadius,
        kToroidalLowMajorRadius,
        kThickness,
    };

    // Takes one target id where a location takes two. A bare Measure is accepted as the value here
    // too.
    DimensionalSize(UTF8String id, UTF8String targetId, MeasureWithTolerance value)
        : PMIBase(std::move(id)), targetId(std::move(targetId)), value(std::move(value)) {}

    const UTF8String& TargetId() const { return targetId; }
    const MeasureWithTolerance& Value() const { return value; }
    IsValueSpecifiedEnum DimensionalSizeSubtype(DimensionalSizeSubtypeEnum& out) const {
        return CopyIfSpecified(subtype, out);
    }

    void SetDimensionalSizeSubtype(DimensionalSizeSubtypeEnum type) { subtype = type; }

private:
    UTF8String targetId;
    MeasureWithTolerance value;
    // Empty until set, and DimensionalSizeSubtype then answers kUnspecified without touching its
    // output.
    std::optional<DimensionalSizeSubtypeEnum> subtype;
};

// None of the inherited subtypes names an angle, so what is particular to an angular size is told
// by its class and its relator.
class CORVANE_API AngularSize : public DimensionalSize {
public:
    AngularSize(UTF8String id, UTF8String targetId, MeasureWithTolerance value,
                AngleRelatorTypeEnum relator = AngleRelatorTypeEnum::kEqual)
        : DimensionalSize(std::move(id), std::move(targetId), std::move(value)), relator(relator) {}

    AngleRelatorTypeEnum AngleRelator() const { return relator; }

private:
    AngleRelatorTypeEnum relator;
};

class CORVANE_API DimensionalSizeWithPath : public DimensionalSize {
public:
    DimensionalSizeWithPath(UTF8String id, UTF8String targetId, MeasureWithTolerance value, UTF8String pathId)
        : DimensionalSize(std::move(id), std::move(targetId), std::move(value)), pathId(std::move(pathId)) {}

    /// The shape aspect along which the size is measured.
    const UTF8String& PathId() const { return pathId; }

private:
    // Fixed at construction, since the class has no setter for it.
    UTF8String pathId;
};

}  // namespace corvane::PMI3DAExtensionData
