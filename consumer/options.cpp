/*
 * Stores the choices for a STEP export in a private struct that the options object owns through
 * one pointer. Scalars and texts are written as given and handed back by value. The flatten and
 * unit scale settings are optional objects instead: their setters keep a copy, and their getters
 * lend a pointer that is null while nothing is set. MakeServiceSettings later reads a part of
 * these values and turns them into instructions for the host.
 */
#include <memory>

#include "step_consumer_options.h"

namespace corvane {
namespace {

/// A pointer that a getter handed out stays valid when it is passed back to the setter.
template <typename Settings>
void HoldCopy(std::unique_ptr<Settings>& held, const Settings* source) {
    // Without this return, the next line would copy the held object and then free it, leaving the
    // caller's pointer dangling. Two nulls are equal as well, so clearing an empty slot ends here.
    if (source == held.get()) return;
    // The new copy is complete before the old object is freed, so a copy that throws leaves the
    // held settings unchanged. A pointer lent out earlier dangles after this line.
    held = source != nullptr ? std::make_unique<Settings>(*source) : nullptr;
}

}  // namespace

// The initializers are the defaults of an export whose host sets nothing. The two unique_ptr
// members make the struct move-only, so the options cannot be duplicated by simply copying it.
struct STEPConsumerOptions::Values {
    ApplicationProtocalEnum protocol = ApplicationProtocalEnum::kAP214;
    bool wantCompression = false;
    UTF16String author;
    UTF16String authorization;
    UTF16String description;
    UTF16String organization;
    UTF16String originatingSystem;
    bool wantLayer = true;
    bool wantSemanticPMI = false;
    PMIGraphicPresentationEnum pmiPresentation = PMIGraphicPresentationEnum::kExplicit;
    bool wantNullStyle = true;
    bool wantBodyOverrideAttribute = false;
    bool wantPersistentTopologyIds = false;
    // Becomes the separation of the approximation settings. No unit is stored with it.
    double tolerance = 0.001;
    bool wantCurveVelmConversion = true;
    bool splitAllPeriodicSurfaces = false;
    ConsumeGeometricSetEnum geometricSetMapping = ConsumeGeometricSetEnum::kNoMapping;
    // Inverted when it is used: false makes SetFlattening ask for flattened geometry containers,
    // even when the mapping is kNoMapping.
    bool keepNesting = false;
    // Null differs from default settings: it tells the reader of the options to supply its own
    // fallback.
    std::unique_ptr<EditableFlattenSettings> flattenSettings;
    std::unique_ptr<EditableUnitScaleSettings> unitScaleSettings;
};

// Getters and setters dereference this pointer without a check, so it must be filled from the
// start.
STEPConsumerOptions::STEPConsumerOptions() : values(std::make_unique<Values>()) {}
// Defaulted here, where Values is complete, because a unique_ptr cannot delete a type that is only
// declared.
STEPConsumerOptions::~STEPConsumerOptions() = default;

STEPConsumerOptions::ApplicationProtocalEnum STEPConsumerOptions::ApplicationProtocal() const {
    return values->protocol;
}
void STEPConsumerOptions::SetApplicationProtocal(ApplicationProtocalEnum protocol) {
    values->protocol = protocol;
}

bool STEPConsumerOptions::WantCompression() const {
    return values->wantCompression;
}
void STEPConsumerOptions::SetWantCompression(bool want) {
    values->wantCompression = want;
}

UTF16String STEPConsumerOptions::Author() const {
    return values->author;
}
void STEPConsumerOptions::SetAuthor(const UTF16String& text) {
    values->author = text;
}

UTF16String STEPConsumerOptions::Authorization() const {
    return values->authorization;
}
void STEPConsumerOptions::SetAuthorization(const UTF16String& text) {
    values->authorization = text;
}

UTF16String STEPConsumerOptions::Description() const {
    return values->description;
}
void STEPConsumerOptions::SetDescription(const UTF16String& text) {
    values->description = text;
}

UTF16String STEPConsumerOptions::Organizaton() const {
    return values->organization;
}
void STEPConsumerOptions::SetOrganizaton(const UTF16String& text) {
    values->organization = text;
}

UTF16String STEPConsumerOptions::OriginatingSystem() const {
    return values->originatingSystem;
}
void STEPConsumerOptions::SetOriginatingSystem(const UTF16String& text) {
    values->originatingSystem = text;
}

bool STEPConsumerOptions::WantLayer() const {
    return values->wantLayer;
}
void STEPConsumerOptions::SetWantLayer(bool want) {
    values->wantLayer = want;
}

bool STEPConsumerOptions::WantSemanticPMI() const {
    return values->wantSemanticPMI;
}
void STEPConsumerOptions::SetWantSemanticPMI(bool want) {
    values->wantSemanticPMI = want;
}

STEPConsumerOptions::PMIGraphicPresentationEnum STEPConsumerOptions::PMIGraphicPresentation() const {
    return values->pmiPresentation;
}
void STEPConsumerOptions::SetPMIGraphicPresentation(PMIGraphicPresentationEnum presentation) {
    values->pmiPresentation = presentation;
}

bool STEPConsumerOptions::WantNullStyle() const {
    return values->wantNullStyle;
}
void STEPConsumerOptions::SetWantNullStyle(bool want) {
    values->wantNullStyle = want;
}

bool STEPConsumerOptions::WantBodyOverrideAttribute() const {
    return values->wantBodyOverrideAttribute;
}
void STEPConsumerOptions::SetWantBodyOverrideAttribute(bool want) {
    values->wantBodyOverrideAttribute = want;
}

bool STEPConsumerOptions::WantPersistentTopologyIds() const {
    return values->wantPersistentTopologyIds;
}
void STEPConsumerOptions::SetWantPersistentTopologyIds(bool want) {
    values->wantPersistentTopologyIds = want;
}

double STEPConsumerOptions::Tolerance() const {
    return values->tolerance;
}
// The number reaches SetSeparation unchanged, so the caller answers for its range.
void STEPConsumerOptions::SetTolerance(double tolerance) {
    values->tolerance = tolerance;
}

bool STEPConsumerOptions::WantCurveVelmConversion() const {
    return values->wantCurveVelmConversion;
}
// True has a second effect in SetConversion, which then also turns the polyline conversion off.
void STEPConsumerOptions::SetWantCurveVelmConversion(bool want) {
    values->wantCurveVelmConversion = want;
}

bool STEPConsumerOptions::SplitAllPeriodicSurfaces() const {
    return values->splitAllPeriodicSurfaces;
}
void STEPConsumerOptions::SetSplitAllPeriodicSurfaces(bool split) {
    values->splitAllPeriodicSurfaces = split;
}

STEPConsumerOptions::ConsumeGeometricSetEnum STEPConsumerOptions::ConsumeGeometricSet() const {
    return values->geometricSetMapping;
}
bool STEPConsumerOptions::KeepNestingInConsumingGeometricSet() const {
    return values->keepNesting;
}
// Each call replaces both values, so changing the mapping alone means passing the present nesting
// choice again. With kAsPart and true, SetContainersMapping selects kGeometricSetToPart and
// SetFlattening passes false.
void STEPConsumerOptions::SetConsumeGeometricSet(ConsumeGeometricSetEnum mapping, bool keepNesting) {
    values->geometricSetMapping = mapping;
    values->keepNesting = keepNesting;
}

// The options keep ownership. The pointer lasts until other settings are set or the options are
// destroyed.
const FlattenSettings* STEPConsumerOptions::FlattenSettings() const {
    return values->flattenSettings.get();
}
// Takes no ownership of the argument. Null drops the held settings, and the fallback of
// SetFlattening applies again.
void STEPConsumerOptions::SetFlattenSettings(const EditableFlattenSettings* settings) {
    HoldCopy(values->flattenSettings, settings);
}

const UnitScaleSettings* STEPConsumerOptions::UnitScaleSettings() const {
    return values->unitScaleSettings.get();
}
// Null brings back the fallback of SetUnitScale, which is kComponentUnit.
void STEPConsumerOptions::SetUnitScaleSettings(const EditableUnitScaleSettings* settings) {
    HoldCopy(values->unitScaleSettings, settings);
}

}  // namespace corvane
