/*
 * Chooses the application protocol of an export and supplies the schema names and capabilities
 * that go with it. The factory maps the enum value to one of three subclasses, which give their
 * schema name to the base and build their context through the shared CreateContext. Capabilities
 * are virtual answers with a default in the base, so a subclass overrides just those in which it
 * differs.
 */
#include "exporter/ap_exporter.h"

namespace corvane {
namespace {

class STEPAP203e2Exporter final : public STEPAPExporter {
public:
    // The base keeps a string_view and not a copy, so the name must outlive the exporter, as a
    // literal does.
    explicit STEPAP203e2Exporter(RoseDesign& design) : STEPAPExporter(design, "CONFIG_CONTROL_DESIGN") {}

    stp_application_context CreateApplicationContext() const override {
        return CreateContext("Configuration Controlled 3D Design of Mechanical Parts and Assemblies",
                             "ap203_configuration_controlled_3d_design_of_mechanical_parts_and_assemblies_mim_lf",
                             2004);
    }
};

class STEPAP214Exporter final : public STEPAPExporter {
public:
    explicit STEPAP214Exporter(RoseDesign& design)
        : STEPAPExporter(design, "AUTOMOTIVE_DESIGN { 1 0 10303 214 3 1 1 }") {}

    stp_application_context CreateApplicationContext() const override {
        return CreateContext("Core Data for Automotive Mechanical Design Process", "automotive_design", 2009);
    }

    // Its draughting model lists mapped and styled items, placements and cameras alone.
    bool ModelHoldsCallouts() const override { return false; }
};

class STEPAP242Exporter final : public STEPAPExporter {
public:
    explicit STEPAP242Exporter(RoseDesign& design)
        : STEPAPExporter(design, "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 2 1 4 }") {}

    stp_application_context CreateApplicationContext() const override {
        return CreateContext("Managed model based 3d engineering", "ap242_managed_model_based_3d_engineering", 2011);
    }

    // The base version returns false and leaves the text as it was, so a caller should read the
    // text only after a true result.
    bool RecommendedPractice(UTF8String& text) const override {
        text =
            "CAx-IF Rec.Pracs.---Representation and Presentation of Product Manufacturing Information (PMI)"
            "---4.0---2014-10-13";
        return true;
    }

    bool CalloutHoldsFillAreas() const override { return true; }
};

}  // namespace

std::unique_ptr<STEPAPExporter> STEPAPExporter::For(STEPConsumerOptions::ApplicationProtocalEnum protocol,
                                                    RoseDesign& design) {
    using enum STEPConsumerOptions::ApplicationProtocalEnum;
    if (protocol == kAP214) return std::make_unique<STEPAP214Exporter>(design);
    if (protocol == kAP242) return std::make_unique<STEPAP242Exporter>(design);
    return std::make_unique<STEPAP203e2Exporter>(design);
}

// Although const, each call adds two new objects to the design, so a second call would leave a
// second pair there.
stp_application_context STEPAPExporter::CreateContext(std::string_view application, std::string_view modelSchemaName,
                                                      int year) const {
    // Made first because the protocol definition has to point to it. Only the context is returned,
    // while the definition stays in the design.
    const auto context = Create<stp_application_context>(&design).application(application);
    Create<stp_application_protocol_definition>(&design)
        .status("international standard")
        .application_interpreted_model_schema_name(modelSchemaName)
        .application_protocol_year(year)
        .application(context);
    return context;
}

}  // namespace corvane
