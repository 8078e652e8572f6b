#pragma once

#include <memory>
#include <string_view>

#include "corvane/strings.h"
#include "step/schema.h"
#include "step_consumer_options.h"

namespace corvane {

/// What tells the application protocols apart, other than the features that only AP242 has.
class STEPAPExporter {
public:
    /// AP203 edition 2 stands for every value that is not AP214 or AP242.
    static std::unique_ptr<STEPAPExporter> For(STEPConsumerOptions::ApplicationProtocalEnum protocol,
                                               RoseDesign& design);

    STEPAPExporter(const STEPAPExporter&) = delete;
    STEPAPExporter& operator=(const STEPAPExporter&) = delete;
    virtual ~STEPAPExporter() = default;

    RoseAPContext APContext() const { return {std::string(schemaName)}; }

    /// Makes the protocol's `application_context` with its `application_protocol_definition`.
    virtual stp_application_context CreateApplicationContext() const = 0;

    /// True, with the text filled, when the protocol adds a line to FILE_DESCRIPTION.
    virtual bool RecommendedPractice(UTF8String& /*text*/) const { return false; }

    /// Whether a draughting callout may list a filled area among its elements.
    virtual bool CalloutHoldsFillAreas() const { return false; }
    /// Whether a draughting callout may stand among the items of a draughting model, outside an annotation plane.
    virtual bool ModelHoldsCallouts() const { return true; }

protected:
    STEPAPExporter(RoseDesign& design, std::string_view schemaName) : design(design), schemaName(schemaName) {}

    stp_application_context CreateContext(std::string_view application, std::string_view modelSchemaName,
                                          int year) const;

private:
    RoseDesign& design;
    std::string_view schemaName;
};

}  // namespace corvane
