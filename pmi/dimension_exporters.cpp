/*
 * Writes dimensions: distances and angles between two shape aspects, and sizes of one. Both Export
 * methods take the same path: they check the value and the angle relator, export the aspects that
 * the dimension refers to, create the entity of the matching kind, and let AttachValue tie it to
 * its value representation and tolerance. They return null as soon as a step fails, and the
 * relator check must come before the creation, which relies on it. Locations exported for the
 * members of a pattern share one value representation, which GetRepresentation keeps in the
 * manager under the location's id.
 */
#include "pmi/dimension_exporters.h"

#include <optional>
#include <string_view>

#include "exporter/optional_value.h"
#include "geometry/placements.h"
#include "pmi/constructors.h"

namespace corvane {
namespace {

using LocationType = pmi::DimensionalLocation::LinearDistanceSubtypeEnum;
using SizeType = pmi::DimensionalSize::DimensionalSizeSubtypeEnum;

constexpr std::string_view kUnknownAngleRelator =
    "Known angle relator must be specified in order to export angular dimension (%PMIID%)!";
constexpr std::string_view kLocatesItself =
    "Dimensional location (%PMIID%) relates a shape aspect to itself and is not exported!";
constexpr std::string_view kSizeOfNoFeature =
    "Dimensional size (%PMIID%) applies to a shape aspect that is not product definitional and is not exported!";
constexpr std::string_view kOrientationIsDegenerate =
    "Orientation of dimensional location (%PMIID%) is degenerate and is not exported!";

// These words are what a reader of the STEP file recognises the kind of distance by, so they must
// be kept to the letter. A value outside the enumeration gives an empty name.
std::string_view DimensionalLocationName(LocationType type) {
    switch (type) {
        case LocationType::kLinearDistance: return "linear distance";
        case LocationType::kCentreOuter: return "linear distance centre outer";
        case LocationType::kCentreInner: return "linear distance centre inner";
        case LocationType::kOuterCentre: return "linear distance outer centre";
        case LocationType::kOuterOuter: return "linear distance outer outer";
        case LocationType::kOuterInner: return "linear distance outer inner";
        case LocationType::kInnerCentre: return "linear distance inner centre";
        case LocationType::kInnerOuter: return "linear distance inner outer";
        case LocationType::kInnerInner: return "linear distance inner inner";
        case LocationType::kCurvedDistance: return "curved distance";
    }
    return "";
}

// As with the locations, the text is what tells a diameter from a radius in the file, since the
// entity type is the same for both.
std::string_view DimensionalSizeName(SizeType type) {
    switch (type) {
        case SizeType::kCurveLength: return "curve length";
        case SizeType::kDiameter: return "diameter";
        case SizeType::kSphericalDiameter: return "spherical diameter";
        case SizeType::kRadius: return "radius";
        case SizeType::kSphericalRadius: return "spherical radius";
        case SizeType::kToroidalMinorDiameter: return "toroidal minor diameter";
        case SizeType::kToroidalMajorDiameter: return "toroidal major diameter";
        case SizeType::kToroidalMinorRadius: return "toroidal minor radius";
        case SizeType::kToroidalMajorRadius: return "toroidal major radius";
        case SizeType::kToroidalHighMajorDiameter: return "toroidal high major diameter";
        case SizeType::kToroidalLowMajorDiameter: return "toroidal low major diameter";
        case SizeType::kToroidalHighMajorRadius: return "toroidal high major radius";
        case SizeType::kToroidalLowMajorRadius: return "toroidal low major radius";
        case SizeType::kThickness: return "thickness";
    }
    return "";
}

// An empty result means that the schema has no word for the relator; HasKnownRelator turns it into
// a refusal of the dimension.
std::optional<stp_angle_relator> ToSTEPAngleRelator(pmi::AngleRelatorTypeEnum relator) {
    switch (relator) {
        case pmi::AngleRelatorTypeEnum::kEqual: return stp_angle_relator::equal;
        case pmi::AngleRelatorTypeEnum::kLarge: return stp_angle_relator::large;
        case pmi::AngleRelatorTypeEnum::kSmall: return stp_angle_relator::small;
    }
    return std::nullopt;
}

/// False for an angular dimension whose relator the schema has no word for; an angle must say which one it is.
template <class Angular, class Dimension>
bool HasKnownRelator(const Dimension& dimension) {
    // The cast is made on a pointer, so that a dimension that is not angular gives null and
    // passes, instead of throwing.
    const auto* angular = dynamic_cast<const Angular*>(&dimension);
    return !angular || ToSTEPAngleRelator(angular->AngleRelator()).has_value();
}

/// The relator must be known.
template <class Angular>
Angular CreateAngular(pmi::AngleRelatorTypeEnum relator) {
    // value() throws std::bad_optional_access for an unknown relator. Both Export methods rule
    // that out with HasKnownRelator before they get as far as CreateLocation or CreateSize.
    return Create<Angular>().angle_selection(ToSTEPAngleRelator(relator).value());
}

stp_shape_aspect ExportAspect(STEPSemanticPMIExporter& manager, const UTF8String& pmiId) {
    return As<stp_shape_aspect>(manager.ExportPMIObject(pmiId));
}

/// The entity of the location's kind, with its name. Null when it has a path that can't be exported.
stp_dimensional_location CreateLocation(STEPSemanticPMIExporter& manager, const pmi::DimensionalLocation& location) {
    // The kinds that have an entity of their own are tried first, and the plain location is what
    // remains at the end. An angle takes its own name, as the words for linear distances do not
    // fit it.
    if (const auto* angular = dynamic_cast<const pmi::AngularLocation*>(&location)) {
        return CreateAngular<stp_angular_location>(angular->AngleRelator()).name(location.Name().ToUTF8());
    }
    if (const auto* withPath = dynamic_cast<const pmi::DimensionalLocationWithPath*>(&location)) {
        // The path is exported before the location is created, so that a failed path leaves no
        // entity without one.
        const stp_shape_aspect path = ExportAspect(manager, withPath->PathId());
        if (!path) return nullptr;
        return Create<stp_dimensional_location_with_path>().name(location.Name().ToUTF8()).path(path);
    }
    const auto type = Specified(location, &pmi::DimensionalLocation::LinearDistanceSubtype);
    if (dynamic_cast<const pmi::DirectedDimensionalLocation*>(&location) != nullptr) {
        const auto directed = Create<stp_directed_dimensional_location>();
        // A directed location without a subtype falls back on its own name, unlike the plain one
        // below.
        return type ? directed.name(DimensionalLocationName(*type)) : directed.name(location.Name().ToUTF8());
    }
    // A plain location gets one of the fixed words in every case: without a subtype it is named
    // "linear distance", with kOuterInner "linear distance outer inner". Its own name is not
    // written.
    return Create<stp_dimensional_location>().name(
        DimensionalLocationName(type.value_or(LocationType::kLinearDistance)));
}

/// The entity of the size's kind, with its name. Null when it has a path that can't be exported.
stp_dimensional_size CreateSize(STEPSemanticPMIExporter& manager, const pmi::DimensionalSize& size) {
    if (const auto* angular = dynamic_cast<const pmi::AngularSize*>(&size)) {
        return CreateAngular<stp_angular_size>(angular->AngleRelator()).name(size.Name().ToUTF8());
    }
    // The subtype is optional. A size with a path falls back on its own name when there is none, a
    // plain size on "curve length".
    const auto type = Specified(size, &pmi::DimensionalSize::DimensionalSizeSubtype);
    if (const auto* withPath = dynamic_cast<const pmi::DimensionalSizeWithPath*>(&size)) {
        const stp_shape_aspect path = ExportAspect(manager, withPath->PathId());
        if (!path) return nullptr;
        const auto entity = Create<stp_dimensional_size_with_path>().path(path);
        return type ? entity.name(DimensionalSizeName(*type)) : entity.name(size.Name().ToUTF8());
    }
    return Create<stp_dimensional_size>().name(DimensionalSizeName(type.value_or(SizeType::kCurveLength)));
}

}  // namespace

stp_shape_dimension_representation STEPDimensionExporter::CreateRepresentation(const ItemList& items) const {
    if (items.empty()) return nullptr;
    return MakeRepresentation<stp_shape_dimension_representation>("", items, manager.CurrentRepresentationContext());
}

void STEPDimensionExporter::AttachValue(stp_dimensional_characteristic dimension,
                                        stp_shape_dimension_representation representation,
                                        const pmi::MeasureWithTolerance& value, const pmi::PMIBase& object) const {
    // A dimension without a value representation can still get a tolerance, so the null case skips
    // this link alone and does not return.
    if (representation) {
        Create<stp_dimensional_characteristic_representation>().dimension(dimension).representation(representation);
    }
    const auto tolerance = Specified(value, &pmi::MeasureWithTolerance::Tolerance);
    // CreatePlusMinusTolerance reports its own failures. When it gives null, the dimension stays
    // in the file without a tolerance. The tolerance is linked from its own side, so the dimension
    // entity is not changed.
    if (const auto entity = tolerance ? CreatePlusMinusTolerance(*tolerance, object) : nullptr) {
        entity.toleranced_dimension(dimension);
    }
}

RoseObject STEPDimensionalLocationExporter::Export() {
    if (!IsValidMeasureWithTolerance(location.Value())) return nullptr;
    // This has to come before CreateLocation, which would throw on an unknown relator.
    if (!HasKnownRelator<pmi::AngularLocation>(location)) {
        manager.ReportPMIWarning(kUnknownAngleRelator, location);
        return nullptr;
    }
    // An override replaces one end alone: for a location from F1 to F2, a related override of F5
    // gives a dimension from F1 to F5.
    const stp_shape_aspect relating =
        ExportAspect(manager, relatingOverride.IsEmpty() ? location.RelatingTargetId() : relatingOverride);
    if (!relating) return nullptr;
    const stp_shape_aspect related =
        ExportAspect(manager, relatedOverride.IsEmpty() ? location.RelatedTargetId() : relatedOverride);
    if (!related) return nullptr;
    // The exported entities are compared, not the ids, so that two ids that lead to one entity are
    // caught too. An override can also bring both ends together.
    if (related == relating) {
        manager.ReportPMIWarning(kLocatesItself, location);
        return nullptr;
    }
    const stp_dimensional_location dimension = CreateLocation(manager, location);
    if (!dimension) return nullptr;

    dimension.description(location.Description().ToUTF8())
        .relating_shape_aspect(relating)
        .related_shape_aspect(related);
    // GetRepresentation is called after the last return of null, so that a location that is
    // refused makes no value items and stores no representation.
    AttachValue(dimension, GetRepresentation(), location.Value(), location);
    manager.AddIdAttribute(dimension, location.Id());
    return dimension;
}

stp_shape_dimension_representation STEPDimensionalLocationExporter::GetRepresentation() const {
    // The first member of a pattern makes the representation and the later ones find it here, so
    // the warnings about its value and orientation are not repeated for each member.
    if (const auto shared = manager.FindDimensionRepresentation(location.Id())) return shared;
    ItemList items = CreateDimensionValueItems(location.Value(), location);
    if (const auto orientation = Specified(location, &pmi::DimensionalLocation::Orientation)) {
        // A matrix that gives no proper axes costs the dimension its orientation item, not its
        // value.
        if (PlacesAFrame(*orientation)) {
            items.emplace_back(MakeAxis2Placement3dFromMatrix(*orientation).name("orientation"));
        } else {
            manager.ReportPMIWarning(kOrientationIsDegenerate, location);
        }
    }
    const stp_shape_dimension_representation representation = CreateRepresentation(items);
    // Stored when the related end is overridden, which marks the export of a pattern member; an
    // ordinary location has no one to share with.
    if (!relatedOverride.IsEmpty()) manager.AddDimensionRepresentation(location.Id(), representation);
    return representation;
}

RoseObject STEPDimensionalSizeExporter::Export() {
    if (!IsValidMeasureWithTolerance(size.Value())) return nullptr;
    if (!HasKnownRelator<pmi::AngularSize>(size)) {
        manager.ReportPMIWarning(kUnknownAngleRelator, size);
        return nullptr;
    }
    const stp_shape_aspect target = ExportAspect(manager, size.TargetId());
    if (!target) return nullptr;
    // A size is one of a feature of the part, which a derived aspect, a datum or a tolerance zone is not.
    if (!target.product_definitional().value_or(false)) {
        manager.ReportPMIWarning(kSizeOfNoFeature, size);
        return nullptr;
    }
    const stp_dimensional_size dimension = CreateSize(manager, size);
    if (!dimension) return nullptr;

    dimension.applies_to(target);
    // A size has no pattern members to share with, so its representation is made afresh. It is
    // null when the value gives no items, which AttachValue accepts.
    AttachValue(dimension, CreateRepresentation(CreateDimensionValueItems(size.Value(), size)), size.Value(), size);
    manager.AddIdAttribute(dimension, size.Id());
    return dimension;
}

}  // namespace corvane
