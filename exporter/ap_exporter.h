#pragma once

#include <memory>
#include <string_view>

#include "corvane/strings.h"
#include "step/schema.h"
#include "step_consumer_options.h"

namespace corvane {

/// The texts that tell the application protocols apart in a file.
struct ProtocolTexts {
    std::string_view schemaName;
    std::string_view application;
    std::string_view modelSchemaName;
    int year;
    /// Empty unless the protocol adds a line to FILE_DESCRIPTION.
    std::string_view recommendedPractice;
};

/// What tells the application protocols apart, other than the features that only AP242 has.
class STEPAPExporter {
public:
    /// AP203 edition 2 stands for every value that is not AP214 or AP242.
    static std::unique_ptr<STEPAPExporter> For(STEPConsumerOptions::ApplicationProtocalEnum protocol,
                                               RoseDesign& design);

    STEPAPExporter(RoseDesign& design, const ProtocolTexts& texts) : design(design), texts(texts) {}
    STEPAPExporter(const STEPAPExporter&) = delete;
    STEPAPExporter& operator=(const STEPAPExporter&) = delete;

    RoseAPContext APContext() const { return {std::string(texts.schemaName)}; }

    /// Makes the protocol's `application_context` with its `application_protocol_definition`.
    stp_application_context CreateApplicationContext() const;

    /// True, with the text filled, when the protocol adds a line to FILE_DESCRIPTION.
    bool RecommendedPractice(UTF8String& text) const;

private:
    RoseDesign& design;
    const ProtocolTexts& texts;
};

}  // namespace corvane
