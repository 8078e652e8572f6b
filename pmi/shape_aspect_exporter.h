#pragma once

#include "pmi/base_exporter.h"

namespace corvane {

/// Writes a shape aspect of any kind, after the aspects that it is built from.
class STEPShapeAspectExporter final : public STEPPMIBaseExporter {
public:
    STEPShapeAspectExporter(STEPSemanticPMIExporter& manager, const pmi::ShapeAspect& aspect)
        : STEPPMIBaseExporter(manager), aspect(aspect) {}

    /// An aspect that stands for the whole part answers the component's `product_definition_shape`.
    RoseObject Export() override;

    /// False for a parallel offset whose offset is neither a length nor an angle: it is not exported.
    static bool CanDerive(const pmi::DerivedShapeAspect& derived);

private:
    template <class Kind>
    const Kind* AspectAs() const {
        return dynamic_cast<const Kind*>(&aspect);
    }

    bool IsWholePart() const;
    bool HasResolvedGeometry() const;
    stp_shape_aspect Finish(stp_shape_aspect entity) const;

    // Each of these answers null, and makes no aspect, when nothing that it is built from can be exported.

    stp_shape_aspect MakeGeometryShapeAspect() const;
    stp_shape_aspect MakeCompositeShapeAspect(const pmi::CompositeShapeAspect& composite) const;
    stp_shape_aspect MakeDerivedShapeAspect(const pmi::DerivedShapeAspect& derived) const;
    stp_shape_aspect MakeDatum(const pmi::Datum& datum) const;
    stp_shape_aspect MakeComponentPathShapeAspect(const pmi::ComponentPathShapeAspect& object) const;

    /// A plain aspect, with a warning, for fewer than two components, except for a datum feature.
    stp_shape_aspect CreateComposite(std::size_t components) const;
    stp_shape_aspect CreateDerived() const;
    /// The path must lead through occurrences only.
    stp_multi_or_next_assembly_usage_occurrence GetDesignator(const IdSet& path) const;

    /// Gives the relationship a generated name, as its id too.
    template <class Relationship = stp_shape_aspect_relationship>
    void Relate(rose::Text description, stp_shape_aspect relating, stp_shape_aspect related) const;

    const pmi::ShapeAspect& aspect;
};

}  // namespace corvane
