#include "exporter/ap_exporter.h"

#include <string>

namespace corvane {
namespace {

constexpr ProtocolTexts kAP203e2Texts{
    .schemaName = "CONFIG_CONTROL_DESIGN",
    .application = "Configuration Controlled 3D Design of Mechanical Parts and Assemblies",
    .modelSchemaName = "ap203_configuration_controlled_3d_design_of_mechanical_parts_and_assemblies_mim_lf",
    .year = 2004,
};

constexpr ProtocolTexts kAP214Texts{
    .schemaName = "AUTOMOTIVE_DESIGN { 1 0 10303 214 3 1 1 }",
    .application = "Core Data for Automotive Mechanical Design Process",
    .modelSchemaName = "automotive_design",
    .year = 2009,
};

constexpr ProtocolTexts kAP242Texts{
    .schemaName = "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 2 1 4 }",
    .application = "Managed model based 3d engineering",
    .modelSchemaName = "ap242_managed_model_based_3d_engineering",
    .year = 2011,
    .recommendedPractice =
        "CAx-IF Rec.Pracs.---Representation and Presentation of Product Manufacturing Information "
        "(PMI)---4.0---2014-10-13",
};

}  // namespace

std::unique_ptr<STEPAPExporter> STEPAPExporter::For(STEPConsumerOptions::ApplicationProtocalEnum protocol,
                                                    RoseDesign& design) {
    using enum STEPConsumerOptions::ApplicationProtocalEnum;
    if (protocol == kAP214) return std::make_unique<STEPAPExporter>(design, kAP214Texts);
    if (protocol == kAP242) return std::make_unique<STEPAPExporter>(design, kAP242Texts);
    return std::make_unique<STEPAPExporter>(design, kAP203e2Texts);
}

stp_application_context STEPAPExporter::CreateApplicationContext() const {
    const auto context = Create<stp_application_context>(&design).application(texts.application);
    Create<stp_application_protocol_definition>(&design)
        .status("international standard")
        .application_interpreted_model_schema_name(texts.modelSchemaName)
        .application_protocol_year(texts.year)
        .application(context);
    return context;
}

bool STEPAPExporter::RecommendedPractice(UTF8String& text) const {
    if (texts.recommendedPractice.empty()) return false;
    text = std::string(texts.recommendedPractice);
    return true;
}

}  // namespace corvane
