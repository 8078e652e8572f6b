#pragma once

#include <cstdint>
#include <memory>

#include "corvane/consumer.h"
#include "corvane/settings.h"
#include "corvane/strings.h"

#if !defined(_WIN32)
#define CORVANE_STEP_CONSUMER_API __attribute__((visibility("default")))
#elif defined(CORVANE_STEP_CONSUMER_BUILD)
#define CORVANE_STEP_CONSUMER_API __declspec(dllexport)
#else
#define CORVANE_STEP_CONSUMER_API __declspec(dllimport)
#endif

namespace corvane {

/// All that can be configured about an export. The defaults give an uncompressed AP214 file.
///
/// A STEPConsumer borrows its options, so they must outlive it. It reads the options that prepare the geometry once,
/// when it is constructed, and the others whenever it needs them, up to the writing of the file.
/// No setter checks its argument.
class CORVANE_STEP_CONSUMER_API STEPConsumerOptions : public BaseOptions {
public:
    enum class ApplicationProtocalEnum : std::int32_t {
        kAP203e2 = 1,  ///< AP203 edition 2; also what a value without a name gives.
        kAP214 = 2,
        kAP242 = 3,  ///< The only protocol with semantic PMI, tessellated solids and saved views.
    };

    /// Whether the framework maps geometric sets to containers of another kind before it streams them.
    /// A value without a name asks for mapping and leaves the kind to the framework.
    enum class ConsumeGeometricSetEnum : std::int32_t {
        kNoMapping = 1,
        kAsPart = 2,
        kAsAssembly = 3,
    };

    /// The form in which the graphics of annotation callouts are written.
    enum class PMIGraphicPresentationEnum : std::int32_t {
        kMixed = 1,  ///< Chosen for each callout element by what it holds.
        kExplicit = 2,
        kTessellated = 3,
    };

    STEPConsumerOptions();
    ~STEPConsumerOptions() override;
    STEPConsumerOptions(const STEPConsumerOptions&) = delete;
    STEPConsumerOptions& operator=(const STEPConsumerOptions&) = delete;

    /// The schema of the file. Default: AP214.
    ApplicationProtocalEnum ApplicationProtocal() const;
    void SetApplicationProtocal(ApplicationProtocalEnum protocol);

    /// Whether the file is written as a ZIP archive (step-zip). Default: false.
    bool WantCompression() const;
    void SetWantCompression(bool want);

    /// Texts for the header of the file. Default: empty.
    UTF16String Author() const;
    void SetAuthor(const UTF16String& text);
    UTF16String Authorization() const;
    void SetAuthorization(const UTF16String& text);
    UTF16String Description() const;
    void SetDescription(const UTF16String& text);
    UTF16String Organizaton() const;
    void SetOrganizaton(const UTF16String& text);
    UTF16String OriginatingSystem() const;
    void SetOriginatingSystem(const UTF16String& text);

    /// Whether layers are written. Default: true.
    bool WantLayer() const;
    void SetWantLayer(bool want);

    /// Whether the host is asked for the meaning of dimensions, tolerances and datums, which an AP242 file can hold
    /// beside their graphics. Default: false.
    bool WantSemanticPMI() const;
    void SetWantSemanticPMI(bool want);

    /// Default: explicit.
    PMIGraphicPresentationEnum PMIGraphicPresentation() const;
    void SetPMIGraphicPresentation(PMIGraphicPresentationEnum presentation);

    /// Whether an object without a style is given the null style. If not, the header says so. Default: true.
    bool WantNullStyle() const;
    void SetWantNullStyle(bool want);

    /// Whether an override of style or visibility may aim at one body of an occurrence. Default: false.
    bool WantBodyOverrideAttribute() const;
    void SetWantBodyOverrideAttribute(bool want);

    /// Whether faces and edges are written with their persistent ids. Default: false.
    bool WantPersistentTopologyIds() const;
    void SetWantPersistentTopologyIds(bool want);

    // The remaining options tell the framework how to prepare the geometry. Set them before constructing the consumer.

    /// How far an approximation may stray from the geometry that it replaces. Default: 0.001.
    double Tolerance() const;
    void SetTolerance(double tolerance);

    /// Whether the framework converts curves other than polylines. Default: true.
    bool WantCurveVelmConversion() const;
    void SetWantCurveVelmConversion(bool want);

    /// Whether the framework splits every periodic surface. Default: false.
    bool SplitAllPeriodicSurfaces() const;
    void SetSplitAllPeriodicSurfaces(bool split);

    /// How geometric sets arrive, and whether they stay nested. Default: no mapping, flattened.
    ConsumeGeometricSetEnum ConsumeGeometricSet() const;
    bool KeepNestingInConsumingGeometricSet() const;
    void SetConsumeGeometricSet(ConsumeGeometricSetEnum mapping, bool keepNesting);

    /// How the framework flattens the model, or null (the default). The setter keeps a copy; null clears it.
    const corvane::FlattenSettings* FlattenSettings() const;
    void SetFlattenSettings(const EditableFlattenSettings* settings);

    /// To which unit the framework scales the model, or null (the default). The setter keeps a copy; null clears it.
    const corvane::UnitScaleSettings* UnitScaleSettings() const;
    void SetUnitScaleSettings(const EditableUnitScaleSettings* settings);

private:
    struct Values;
    std::unique_ptr<Values> values;
};

}  // namespace corvane
