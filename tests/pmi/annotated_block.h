#pragma once

#include <string>
#include <utility>
#include <vector>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"
#include "host/curves.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace support {

inline host::pmi::Measure Millimetres(double value) {
    return {value, corvane::UnitTypeEnum::kMillimetre};
}

/// A part with one box. The part holds a shape aspect for each face, whose PMI id and name are the face's.
struct AnnotatedBlock {
    host::Part& part;
    host::Body& body;

    explicit AnnotatedBlock(host::Model& model, const char16_t* name = u"Block")
        : part(model.AddPart(name)), body(part.Add(host::Box({0, 0, 0}, {40, 20, 10}))) {
        for (const std::string face : {"bottom", "top", "front", "back", "left", "right"}) {
            host::AddPMI(part, host::pmi::ShapeAspect(face.c_str(), {Face(face.c_str())}))
                .SetName(std::u16string(face.begin(), face.end()).c_str());
        }
    }

    host::pmi::PathWithSubEntId Face(const char* id) { return host::Target(body, id); }

    /// Adds a callout that draws one line and holds the PMI objects.
    template <class... Objects>
    host::Callout& AddCallout(const char16_t* name, Objects... objects) {
        host::Callout& callout = part.Add(name, host::Callout());
        callout.AddPlane();
        callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
        (host::AddPMI(callout, std::move(objects)), ...);
        return callout;
    }
};

/// The entities that carry the PMI id, or the generated name, as their id attribute.
inline std::vector<Instance> AllWithId(const StepFile& file, const std::string& id) {
    std::vector<Instance> entities;
    for (const Instance& attribute : file.AllNamed("ID_ATTRIBUTE", id)) entities.push_back(attribute[1]);
    return entities;
}

/// The same where there must be exactly one.
inline Instance WithId(const StepFile& file, const std::string& id) {
    return file.Named("ID_ATTRIBUTE", id)[1];
}

}  // namespace support
