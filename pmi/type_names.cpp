/*
 * Finds one word that describes the semantic PMI held by a piece of extension data. GetPMITypeName
 * walks the holder's id sets, resolves each id through the cache and asks WordOf for a word,
 * keeping the last one that isn't empty. WordOf goes by the object's class first and by the
 * subtype of a size or location second. The words are string literals, so the returned view stays
 * valid after the call.
 */
#include "pmi/type_names.h"

#include <initializer_list>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"
#include "exporter/optional_value.h"

namespace corvane {
namespace {

using namespace PMI3DAExtensionData;

// A null object matches no class, because casting a null pointer gives null. An id without an
// object therefore ends up without a word.
template <class Class>
bool IsA(const PMIBase* object) {
    return dynamic_cast<const Class*>(object) != nullptr;
}

struct ClassWord {
    bool (*matches)(const PMIBase*);
    std::string_view word;
};

// The first match wins, and the whole table is tried before any subtype. A size or location that
// matches a row here gets that row's word even if it specifies a subtype as well.
constexpr ClassWord kClassWords[] = {
    {IsA<Datum>, "datum"},
    {IsA<DatumTarget>, "datum target"},
    {IsA<DimensionalSizeWithPath>, "curve dimension"},
    {IsA<AngularLocation>, "angular dimension"},
    {IsA<DimensionalLocationWithPath>, "curve dimension"},
    {IsA<DirectedDimensionalLocation>, "general dimension"},
    {IsA<AngularityTolerance>, "angularity"},
    {IsA<CircularRunoutTolerance>, "circular runout"},
    {IsA<CoaxialityTolerance>, "coaxiality"},
    {IsA<ConcentricityTolerance>, "concentricity"},
    {IsA<CylindricityTolerance>, "cylindricity"},
    {IsA<FlatnessTolerance>, "flatness"},
    {IsA<ParallelismTolerance>, "parallelism"},
    {IsA<PerpendicularityTolerance>, "perpendicularity"},
    {IsA<PositionTolerance>, "position"},
    {IsA<LineProfileTolerance>, "profile of line"},
    {IsA<SurfaceProfileTolerance>, "profile of surface"},
    {IsA<RoundnessTolerance>, "roundness"},
    {IsA<StraightnessTolerance>, "straightness"},
    {IsA<SymmetryTolerance>, "symmetry"},
    {IsA<TotalRunoutTolerance>, "total runout"},
    {IsA<SimpleNote>, "note"},
    {IsA<GeneralNote>, "general note"},
};

std::string_view SizeWord(DimensionalSize::DimensionalSizeSubtypeEnum subtype) {
    using enum DimensionalSize::DimensionalSizeSubtypeEnum;
    switch (subtype) {
        case kCurveLength: return "curve dimension";
        case kDiameter:
        case kSphericalDiameter:
        case kToroidalMinorDiameter:
        case kToroidalMajorDiameter:
        case kToroidalHighMajorDiameter:
        case kToroidalLowMajorDiameter: return "diameter dimension";
        case kRadius:
        case kSphericalRadius:
        case kToroidalMinorRadius:
        case kToroidalMajorRadius:
        case kToroidalHighMajorRadius:
        case kToroidalLowMajorRadius: return "radial dimension";
        case kThickness: return "linear dimension";
    }
    // An empty word means that the object has no say, and the caller keeps what it found before.
    return {};
}

std::string_view LocationWord(DimensionalLocation::LinearDistanceSubtypeEnum subtype) {
    using enum DimensionalLocation::LinearDistanceSubtypeEnum;
    // Tested ahead of the range, so the curved distance gets its own word wherever it stands in
    // the enumeration.
    if (subtype == kCurvedDistance) return "curve dimension";
    // Relies on the order of the enumerators: whatever lies from kLinearDistance to kInnerInner
    // counts as linear. A new subtype placed between them is included without a change here.
    return subtype >= kLinearDistance && subtype <= kInnerInner ? "linear dimension" : "";
}

std::string_view WordOf(const PMIBase* object) {
    for (const ClassWord& row : kClassWords) {
        if (row.matches(object)) return row.word;
    }
    if (const auto* size = dynamic_cast<const DimensionalSize*>(object)) {
        // A size that doesn't specify its subtype falls through and ends without a word.
        if (const auto subtype = Specified(*size, &DimensionalSize::DimensionalSizeSubtype)) return SizeWord(*subtype);
    }
    if (const auto* location = dynamic_cast<const DimensionalLocation*>(object)) {
        if (const auto subtype = Specified(*location, &DimensionalLocation::LinearDistanceSubtype))
            return LocationWord(*subtype);
    }
    return {};
}

}  // namespace

std::string_view GetPMITypeName(const SemanticExtensionData& holder, const SemanticExtensionDataCache& cache) {
    // From the weakest kind to the strongest, so that the last word found is the answer.
    std::string_view name;
    // The order of this list is the ranking. A holder with a flatness tolerance and a diameter
    // size answers "diameter dimension", and with a datum among its shape aspects it answers
    // "datum".
    for (const PMIIdSet* ids :
         {&holder.SimpleNoteIds(), &holder.GeneralNoteIds(), &holder.GeometricToleranceIds(),
          &holder.DimensionalSizeIds(), &holder.DimensionalLocationIds(), &holder.ShapeAspectIds()}) {
        for (const UTF8String& id : *ids) {
            // A shape aspect that has no word doesn't erase the word of a weaker kind. Within one
            // set, the last id that has a word wins.
            if (const std::string_view word = WordOf(cache.PMIObject(id)); !word.empty()) name = word;
        }
    }
    return name;
}

}  // namespace corvane
