#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_tolerances.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace support {

/// A plate with the shape aspects "top" and "hole", and the datums "A" to "D".
class TolerancedPlate : public testing::Test {
protected:
    using Measure = host::pmi::Measure;

    TolerancedPlate() {
        Add(host::pmi::ShapeAspect("top", {host::Target(body, "top")}));
        Add(host::pmi::ShapeAspect("hole", {host::Target(body, "hole0")}));
        for (const auto& [letter, face] : {std::pair("A", "bottom"), {"B", "front"}, {"C", "left"}, {"D", "back"}}) {
            Add(host::pmi::DatumFeature(face, {host::Target(body, face)}));
            Add(host::pmi::Datum(letter, letter, face));
        }
    }

    /// Names the object after its id.
    template <class Object>
    Object& Add(Object object) {
        object.SetName(object.Id().ToUTF16());
        return host::AddPMI(body, std::move(object));
    }

    static Measure Mm(double value) { return {value, corvane::UnitTypeEnum::kMillimetre}; }
    static Measure Degrees(double value) { return {value, corvane::UnitTypeEnum::kDegree}; }

    /// The tolerance with that PMI id.
    static Instance Tolerance(const StepFile& file, std::string_view id) { return file.Named("ID_ATTRIBUTE", id)[1]; }

    /// The record that begins with a tolerance's name, description, magnitude and target.
    static Value Common(const Instance& tolerance) {
        return tolerance.Is("GEOMETRIC_TOLERANCE") ? tolerance.Record("GEOMETRIC_TOLERANCE") : tolerance;
    }

    static Instance DatumSystem(const Instance& tolerance) {
        constexpr std::string_view kRecord = "GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE";
        return (tolerance.Is(kRecord) ? tolerance.Record(kRecord)[0] : tolerance[4])[0];
    }

    host::Model model;
    host::Part& part = model.AddPart(u"Plate");
    host::Body& body = part.Add(u"Body", host::Plate({0, 0, 0}, {80, 50, 10}, {{15, 25, 8}}));
};

}  // namespace support
