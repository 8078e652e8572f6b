/*
 * Models the datum part of a feature control frame as two small class trees, one for references
 * and one for the modifiers on them. A multiple reference is a list of single ones, and each
 * single one names its datum by id and carries its own modifiers. The bases offer nothing but a
 * virtual destructor, so a reader finds the concrete class with dynamic_cast and then asks that
 * class for its contents.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "corvane/pmi_measures.h"

namespace corvane::PMI3DAExtensionData {

/// A symbol that follows a datum letter in a feature control frame.
class CORVANE_API DatumRefModifierBase {
public:
    virtual ~DatumRefModifierBase();
};

class CORVANE_API DatumRefModifierSimple : public DatumRefModifierBase {
public:
    // A separate type from the enum of the same name in DatumRefModifierWithValue, so the compiler
    // refuses a symbol of one class in the other.
    enum class DatumRefModifierTypeEnum {
        kAnyCrossSection,
        kAnyLongitudinalSection,
        kBasic,
        kContactingFeature,
        kDegreeOfFreedomConstraintU,
        kDegreeOfFreedomConstraintV,
        kDegreeOfFreedomConstraintW,
        kDegreeOfFreedomConstraintX,
        kDegreeOfFreedomConstraintY,
        kDegreeOfFreedomConstraintZ,
        kDistanceVariable,
        kFreeState,
        kLeastMaterialRequirement,
        kLine,
        kMajorDiameter,
        kMaximumMaterialRequirement,
        kMinorDiameter,
        kOrientation,
        kPitchDiameter,
        kPlane,
        kPoint,
        kTranslation,
    };

    explicit DatumRefModifierSimple(DatumRefModifierTypeEnum type) : type(type) {}

    DatumRefModifierTypeEnum ModifierType() const { return type; }

private:
    DatumRefModifierTypeEnum type;
};

class CORVANE_API DatumRefModifierWithValue : public DatumRefModifierBase {
public:
    enum class DatumRefModifierTypeEnum { kCircularOrCylindrical, kDistance, kProjected, kSpherical };

    DatumRefModifierWithValue(DatumRefModifierTypeEnum type, Measure value) : type(type), value(std::move(value)) {}

    DatumRefModifierTypeEnum ModifierType() const { return type; }
    const Measure& Value() const { return value; }

private:
    DatumRefModifierTypeEnum type;
    Measure value;
};

/// One datum compartment of a feature control frame.
class CORVANE_API DatumReferenceBase {
public:
    virtual ~DatumReferenceBase();
};

class CORVANE_API DatumReferenceSingle : public DatumReferenceBase {
public:
    // The fold over the comma runs from left to right, so the modifiers are kept in the order of
    // the arguments. With none, the list stays empty.
    template <std::derived_from<DatumRefModifierBase>... Modifiers>
    explicit DatumReferenceSingle(UTF8String datumId, Modifiers... symbols) : datumId(std::move(datumId)) {
        (AddModifier(std::move(symbols)), ...);
    }

    /// The PMI id of the `Datum`.
    const UTF8String& ReferencedDatumId() const { return datumId; }
    std::size_t CountModifiers() const { return modifiers.size(); }
    /// Never null.
    const DatumRefModifierBase* ModifierAt(std::size_t index) const { return modifiers.at(index).get(); }

    template <std::derived_from<DatumRefModifierBase> Modifier>
    void AddModifier(Modifier modifier) {
        // The object is built as the deduced type, so pass the concrete class: an argument typed
        // as the base would be stored as a bare base without its symbol.
        modifiers.push_back(std::make_shared<Modifier>(std::move(modifier)));
    }

private:
    UTF8String datumId;
    // Copies of a reference share these objects, which is why they are const. Each copy has its
    // own list, so adding to one leaves the others alone.
    std::vector<std::shared_ptr<const DatumRefModifierBase>> modifiers;
};

/// A common datum, such as A-B.
class CORVANE_API DatumReferenceMultiple : public DatumReferenceBase {
public:
    explicit DatumReferenceMultiple(std::vector<DatumReferenceSingle> references) : references(std::move(references)) {}

    std::size_t CountReferences() const { return references.size(); }
    /// Never null.
    const DatumReferenceSingle* ReferenceAt(std::size_t index) const { return &references.at(index); }

private:
    // Held by value, so a pointer from ReferenceAt lasts only as long as this object lives and is
    // not assigned to.
    std::vector<DatumReferenceSingle> references;
};

}  // namespace corvane::PMI3DAExtensionData
