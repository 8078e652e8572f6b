#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "pmi/base_exporter.h"

namespace corvane {

/// Writes a geometric tolerance with its datum system, its zone and its place in a composite frame.
class STEPGeometricToleranceExporter final : public STEPPMIBaseExporter {
public:
    STEPGeometricToleranceExporter(STEPSemanticPMIExporter& manager, const pmi::GeometricTolerance& tolerance)
        : STEPPMIBaseExporter(manager), tolerance(tolerance) {}

    RoseObject Export() override;

private:
    struct Parts;

    /// Exports the datums on the way, so that the datum system finds them.
    bool CanExport() const;
    std::size_t CountResolvedDatumReferences(const pmi::GeometricToleranceWithDatumReference& withDatums) const;
    /// Exports every datum of the reference, and answers whether any of them gave an entity.
    bool ExportDatums(const pmi::DatumReferenceBase* reference) const;

    Parts CreateParts(RoseObject target) const;
    void CreateAreaUnit(Parts& parts) const;
    /// Null without a measure, and with the warning for one that is no length.
    stp_length_measure_with_unit CreateLength(const std::optional<pmi::Measure>& measure,
                                              std::string_view warning) const;
    /// Null without a maximum upper tolerance, and with a warning for one that is no length, whose tolerance has
    /// neither a maximum nor a least material requirement among its modifiers, or that is not above the magnitude,
    /// in its unit, when one is written.
    stp_length_measure_with_unit CreateMaximum(const std::vector<stp_geometric_tolerance_modifier>& modifiers,
                                               const std::optional<pmi::Measure>& magnitude) const;
    /// False, and the warning is posted, for a measure that is no length.
    bool IsLength(const pmi::Measure& measure, std::string_view warning) const;
    /// False, and the warning is posted, for a measure that is not above zero.
    bool IsPositive(const pmi::Measure& measure, std::string_view warning) const;
    stp_geometric_tolerance MakeTolerance(unsigned kindFlags, const Parts& parts) const;

    void ExportZone(stp_geometric_tolerance entity) const;
    stp_tolerance_zone MakeToleranceZone(stp_geometric_tolerance entity,
                                         pmi::GeometricTolerance::ToleranceZoneFormTypeEnum form) const;
    /// The caller sets its `zone`. Null for a projection without an origin, or without a length.
    stp_projected_zone_definition MakeProjectedZone(const pmi::ProjectedToleranceZone& projection) const;

    /// The segments of a composite frame are of one kind, and apply to one feature.
    void RelateToParent(stp_geometric_tolerance entity) const;

    const pmi::GeometricTolerance& tolerance;
};

}  // namespace corvane
