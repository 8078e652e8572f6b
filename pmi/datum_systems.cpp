/*
 * Turns the datum references of a geometric tolerance into a datum system, whose compartments each
 * rest on a single datum or on a common datum. PrepareDatums walks the shape aspects and fills two
 * maps: repeatedDatums leads a duplicate datum to the one that is kept, and establishingDatums
 * gives a datum feature or target to the first datum that names it. ExportDatumSystem then takes
 * the references through ExportCompartment, which sends a datum's id through ReferencedDatum
 * before it is exported or looked up. PrepareDatums therefore has to run first, or references to
 * duplicates are not redirected. A reference that leads to no datum is dropped, so a system can
 * have fewer compartments than its tolerance has references.
 */
#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pmi/base_exporter.h"
#include "pmi/semantic_pmi_exporter.h"

namespace corvane {
namespace {

using SimpleModifierType = pmi::DatumRefModifierSimple::DatumRefModifierTypeEnum;
using ValueModifierType = pmi::DatumRefModifierWithValue::DatumRefModifierTypeEnum;

constexpr std::string_view kCommonDatumOfOne =
    "Common datum of geometric tolerance (%PMIID%) has only one datum that is exported; it is referenced alone!";
constexpr std::string_view kModifierValueNotPositive =
    "Value of datum reference modifier of geometric tolerance (%PMIID%) is not positive; the modifier is not exported!";

/// The datum features and targets that a datum names, each once.
std::set<UTF8String> SourcesOf(const pmi::Datum& datum) {
    // A set makes two datums compare equal when they name the same sources in another order or
    // name one twice: targets T1, T2 and targets T2, T1, T1 both give {T1, T2}. PrepareDatums
    // relies on this to tell a repeated datum from a different one with the same letter.
    std::set<UTF8String> sources(datum.DatumTargetIds().begin(), datum.DatumTargetIds().end());
    // An empty id stands for no datum feature, so a datum made of targets alone has just those as
    // its sources.
    if (!datum.TargetDatumFeatureId().IsEmpty()) sources.insert(datum.TargetDatumFeatureId());
    return sources;
}

/// A warning's text, in which the ids of other objects than the one that it names stand in brackets.
std::string Message(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

// Of the two sets of enumerators in scope, the names with a k are the PMI model's and the others
// are the schema's.
std::optional<stp_simple_datum_reference_modifier> ToSTEPSimpleDatumReferenceModifier(SimpleModifierType type) {
    using enum pmi::DatumRefModifierSimple::DatumRefModifierTypeEnum;
    using enum stp_simple_datum_reference_modifier;
    // Without a default label, compilers can warn when an enumerator has no case. A value that
    // matches no case leaves the switch and gives an empty optional, on which the caller leaves
    // the modifier out.
    switch (type) {
        case kAnyCrossSection: return any_cross_section;
        case kAnyLongitudinalSection: return any_longitudinal_section;
        case kBasic: return basic;
        case kContactingFeature: return contacting_feature;
        case kDegreeOfFreedomConstraintU: return degree_of_freedom_constraint_u;
        case kDegreeOfFreedomConstraintV: return degree_of_freedom_constraint_v;
        case kDegreeOfFreedomConstraintW: return degree_of_freedom_constraint_w;
        case kDegreeOfFreedomConstraintX: return degree_of_freedom_constraint_x;
        case kDegreeOfFreedomConstraintY: return degree_of_freedom_constraint_y;
        case kDegreeOfFreedomConstraintZ: return degree_of_freedom_constraint_z;
        case kDistanceVariable: return distance_variable;
        case kFreeState: return free_state;
        case kLeastMaterialRequirement: return least_material_requirement;
        case kLine: return line;
        case kMajorDiameter: return major_diameter;
        case kMaximumMaterialRequirement: return maximum_material_requirement;
        case kMinorDiameter: return minor_diameter;
        case kOrientation: return orientation;
        case kPitchDiameter: return pitch_diameter;
        case kPlane: return plane;
        case kPoint: return point;
        case kTranslation: return translation;
    }
    return std::nullopt;
}

std::optional<stp_datum_reference_modifier_type> ToSTEPDatumReferenceModifierType(ValueModifierType type) {
    using enum pmi::DatumRefModifierWithValue::DatumRefModifierTypeEnum;
    using enum stp_datum_reference_modifier_type;
    switch (type) {
        case kCircularOrCylindrical: return circular_or_cylindrical;
        case kDistance: return distance;
        case kProjected: return projected;
        case kSpherical: return spherical;
    }
    return std::nullopt;
}

// Null when the type has no word in the schema, when the value is no length, or when it is not
// positive. The last of these is the one that is reported, and the tolerance is passed in so that
// the warning can name it.
stp_datum_reference_modifier_with_value MakeModifierWithValue(const STEPSemanticPMIExporter& manager,
                                                              const pmi::DatumRefModifierWithValue& modifier,
                                                              const pmi::PMIBase& tolerance) {
    const auto type = ToSTEPDatumReferenceModifierType(modifier.ModifierType());
    // Type and unit come before the value, so that the warning below concerns a modifier that
    // could have been exported but for its number. No entity is created until all the checks have
    // passed, so a refused modifier leaves none behind.
    if (!type || MeasureUnitCategory(modifier.Value().Unit()) != UnitCategory::kLength) return nullptr;
    // A modifier's value is a distance or a size, which the schema wants above zero.
    if (!(modifier.Value().NominalValue() > 0)) {
        // The negated comparison also brings a value that is not a number here: 0, -0.5 and NaN
        // all fail "greater than 0", whereas a test for "less than or equal to 0" would let NaN
        // through.
        manager.ReportPMIWarning(kModifierValueNotPositive, tolerance);
        return nullptr;
    }
    const auto value = Create<stp_length_measure_with_unit>();
    SetLengthMeasure(value, modifier.Value());
    return Create<stp_datum_reference_modifier_with_value>().modifier_type(*type).modifier_value(value);
}

/// Those that the schema has no word for, or whose value is no positive length, are left out.
std::vector<stp_datum_reference_modifier> ExportDatumReferenceModifiers(const STEPSemanticPMIExporter& manager,
                                                                        const pmi::DatumReferenceSingle& reference,
                                                                        const pmi::PMIBase& tolerance) {
    std::vector<stp_datum_reference_modifier> modifiers;
    for (std::size_t i = 0; i < reference.CountModifiers(); ++i) {
        const pmi::DatumRefModifierBase* modifier = reference.ModifierAt(i);
        // A null modifier, or one of another class, fails both casts and is skipped, so the result
        // can be shorter than the reference's own list. Those that remain keep their order.
        if (const auto* simple = dynamic_cast<const pmi::DatumRefModifierSimple*>(modifier)) {
            if (const auto word = ToSTEPSimpleDatumReferenceModifier(simple->ModifierType()))
                modifiers.emplace_back(*word);
        } else if (const auto* withValue = dynamic_cast<const pmi::DatumRefModifierWithValue*>(modifier)) {
            if (const auto entity = MakeModifierWithValue(manager, *withValue, tolerance))
                modifiers.emplace_back(entity);
        }
    }
    return modifiers;
}

/// Makes a compartment, or an element of a common datum.
template <class Reference>
Reference MakeDatumReference(stp_product_definition_shape shape, const stp_datum_or_common_datum& base,
                             rose::Members<stp_datum_reference_modifier> modifiers = {}) {
    // The aspect is marked as not product definitional, the flag by which
    // STEPDimensionalSizeExporter refuses to put a size on an aspect. The name is empty rather
    // than unset because the schema requires one.
    return Create<Reference>().name("").of_shape(shape).product_definitional(false).base(base).modifiers(modifiers);
}

// The datum must not be null; both callers test it before they call.
stp_datum_reference_compartment MakeCompartment(const STEPSemanticPMIExporter& manager,
                                                const pmi::DatumReferenceSingle& reference, stp_datum datum,
                                                const pmi::PMIBase& tolerance) {
    return MakeDatumReference<stp_datum_reference_compartment>(
        manager.CurrentProductDefinitionShape(), datum, ExportDatumReferenceModifiers(manager, reference, tolerance));
}

/// A common datum lists two datums at least; when only one of them was exported, it is the compartment's base as a
/// single datum, and the host is told.
stp_datum_reference_compartment ExportCommonDatum(const STEPSemanticPMIExporter& manager,
                                                  const pmi::DatumReferenceMultiple& common,
                                                  const pmi::PMIBase& tolerance) {
    // Each datum is kept with the reference that led to it, because the modifiers belong to the
    // reference. If B of the common datum A-B-C was not exported, the members are A and C, each
    // still with its own modifiers.
    std::vector<std::pair<const pmi::DatumReferenceSingle*, stp_datum>> members;
    for (std::size_t i = 0; i < common.CountReferences(); ++i) {
        const pmi::DatumReferenceSingle* single = common.ReferenceAt(i);
        // The datum is looked up here, not exported as it is for a single reference in
        // ExportCompartment, so a member counts only if the manager already has its entity.
        if (const auto datum = manager.ExportedDatum(*single)) members.emplace_back(single, datum);
    }
    if (members.empty()) return nullptr;
    if (members.size() == 1) {
        manager.ReportPMIWarning(kCommonDatumOfOne, tolerance);
        // The modifiers of the one remaining member move to the compartment itself, as for an
        // ordinary single reference.
        return MakeCompartment(manager, *members.front().first, members.front().second, tolerance);
    }
    std::vector<stp_datum_reference_element> elements;
    elements.reserve(members.size());
    for (const auto& [reference, datum] : members) {
        elements.push_back(MakeDatumReference<stp_datum_reference_element>(
            manager.CurrentProductDefinitionShape(), datum,
            ExportDatumReferenceModifiers(manager, *reference, tolerance)));
    }
    // The compartment of a true common datum gets no modifiers of its own, since they sit on its
    // elements.
    return MakeDatumReference<stp_datum_reference_compartment>(manager.CurrentProductDefinitionShape(),
                                                               stp_common_datum_list(elements));
}

/// Null for a reference that leads to no datum.
stp_datum_reference_compartment ExportCompartment(STEPSemanticPMIExporter& manager,
                                                  const pmi::DatumReferenceBase* reference,
                                                  const pmi::PMIBase& tolerance) {
    // A null reference fails this cast and the next one, and so ends as a null compartment.
    if (const auto* common = dynamic_cast<const pmi::DatumReferenceMultiple*>(reference)) {
        return ExportCommonDatum(manager, *common, tolerance);
    }
    const auto* single = dynamic_cast<const pmi::DatumReferenceSingle*>(reference);
    if (!single) return nullptr;
    // The id is redirected before the export, so that a reference to a repeated datum leads to the
    // entity of the datum that is kept and makes no second one.
    const auto datum = As<stp_datum>(manager.ExportPMIObject(manager.ReferencedDatum(single->ReferencedDatumId())));
    return datum ? MakeCompartment(manager, *single, datum, tolerance) : nullptr;
}

}  // namespace

// Settles, before any reference is resolved, which datum keeps a letter and which datum a feature
// or target establishes. The result lies in repeatedDatums and establishingDatums, and conflicts
// are reported here.
void STEPSemanticPMIExporter::PrepareDatums() {
    // In the order of their export, so that the first datum named with a letter is the one that keeps it.
    std::map<UTF8String, const pmi::Datum*> byIdentification;
    for (const UTF8String& holderId : holderIds) {
        for (const UTF8String& id : cache.TranslatedSemanticExtensionData(holderId)->ShapeAspectIds()) {
            const auto* datum = FindObject<pmi::Datum>(id);
            if (!datum) continue;
            // try_emplace leaves an existing entry alone. If D1 and then D2 are both called A, the
            // second call gives isFirst as false and an iterator to D1, which is the datum that D2
            // is compared with.
            const auto [first, isFirst] = byIdentification.try_emplace(datum->DatumID(), datum);
            if (!isFirst) {
                const pmi::Datum& kept = *first->second;
                if (SourcesOf(kept) == SourcesOf(*datum)) {
                    // From here on, ReferencedDatum answers the id of the kept datum for this one.
                    repeatedDatums.try_emplace(id, kept.Id());
                    ReportPMIWarning(
                        Message({"Datum (%PMIID%) repeats datum (", kept.Id().Str(), "); it is exported as that one!"}),
                        *datum);
                } else {
                    // No redirection is entered in this case: the two datums rest on different
                    // sources, so a reference to this one must not turn into a reference to the
                    // kept datum.
                    ReportPMIWarning(Message({"Datum (%PMIID%) has the identification of datum (", kept.Id().Str(),
                                              ") of its component; it is not exported!"}),
                                     *datum);
                }
                // A datum that lost its letter must not claim sources. Otherwise a second A made
                // from feature F2 would own F2, and a later datum B made from F2 could not be
                // established from it.
                continue;
            }
            for (const UTF8String& source : SourcesOf(*datum)) {
                const auto* aspect = FindObject<pmi::ShapeAspect>(source);
                if (!aspect) continue;
                // The first datum to name a source owns it. If D1 and D2 both name feature F, F is
                // entered for D1; for D2 the insertion fails, and the warning is put on F and
                // names D1 and D2 in brackets.
                const auto [owner, isOwner] = establishingDatums.try_emplace(source, id);
                if (isOwner) continue;
                const char* kind = dynamic_cast<const pmi::DatumTarget*>(aspect) ? "Datum target" : "Datum feature";
                ReportPMIWarning(Message({kind, " (%PMIID%) establishes datum (", owner->second.Str(),
                                          ") already; datum (", id.Str(), ") is not established from it!"}),
                                 *aspect);
            }
        }
    }
}

// The result can be the argument itself, by reference, so it must not be kept longer than the id
// that was passed in. One lookup is enough, because a redirection leads to the datum that holds
// the letter, and that one is not redirected to another.
const UTF8String& STEPSemanticPMIExporter::ReferencedDatum(const UTF8String& datumId) const {
    const auto found = repeatedDatums.find(datumId);
    return found == repeatedDatums.end() ? datumId : found->second;
}

stp_datum STEPSemanticPMIExporter::ExportedDatum(const pmi::DatumReferenceSingle& reference) const {
    return As<stp_datum>(FindExportedPMI(ReferencedDatum(reference.ReferencedDatumId())));
}

stp_datum_system STEPSemanticPMIExporter::ExportDatumSystem(
    const pmi::GeometricToleranceWithDatumReference& tolerance) {
    // The key is the tolerance's address, so a tolerance has to stay where it is for as long as
    // the map is used. Later calls for it get the same system instead of a second one.
    if (const auto known = datumSystems.find(&tolerance); known != datumSystems.end()) return known->second;

    std::vector<stp_datum_reference_compartment> compartments;
    // The limit counts references, not compartments: one that gives no compartment still uses up
    // its place, and references beyond the limit are not read. The compartments keep the order of
    // the references, which ranks the datums.
    for (std::size_t i = 0; i < std::min(tolerance.CountReferences(), kMaxDatumReferences); ++i) {
        if (const auto compartment = ExportCompartment(*this, tolerance.ReferenceAt(i), tolerance))
            compartments.push_back(compartment);
    }
    // The null result is not stored in the map, so another call for this tolerance goes through
    // its references again.
    if (compartments.empty()) return nullptr;

    // The name is drawn once it is certain that there will be a system, so that none is spent on a
    // tolerance without one. The same text serves as the entity's name and as its id attribute.
    const UTF8String name = NextEntityName(GeneratedName::kDatumSystem);
    const auto system = Create<stp_datum_system>()
                            .name(name)
                            .description("")
                            .of_shape(CurrentProductDefinitionShape())
                            .product_definitional(false)
                            .constituents(compartments);
    datumSystems[&tolerance] = system;
    AddIdAttribute(system, name);
    return system;
}

}  // namespace corvane
