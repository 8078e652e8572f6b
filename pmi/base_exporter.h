#pragma once

#include <string_view>
#include <vector>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_measures.h"
#include "corvane/transform.h"
#include "pmi/semantic_pmi_exporter.h"
#include "step/schema.h"

namespace corvane {

enum class UnitCategory { kOther, kLength, kPlaneAngle };

UnitCategory MeasureUnitCategory(UnitTypeEnum unit);

/// Each fills the value and the unit.
void SetLengthMeasure(stp_measure_with_unit target, const pmi::Measure& measure);
void SetPlaneAngleMeasure(stp_measure_with_unit target, const pmi::Measure& measure);

/// Whether the matrix's z and x axes can place an `axis2_placement_3d` (`MakeAxis2Placement3dFromMatrix`).
bool PlacesAFrame(const Matrix3d& matrix);

/// Whether the value and the limits, as far as they are given, are lengths or angles in one unit.
bool IsValidMeasureWithTolerance(const pmi::MeasureWithTolerance& value);

/// What the exporters of single PMI objects share. An exporter borrows the manager and its object, and lives for one
/// call of `Export`.
class STEPPMIBaseExporter {
public:
    /// The entity that stands for the PMI object, or null when the object can't be exported.
    virtual RoseObject Export() = 0;

protected:
    explicit STEPPMIBaseExporter(STEPSemanticPMIExporter& manager) : manager(manager) {}
    ~STEPPMIBaseExporter() = default;

    /// A shape aspect of the current component. A text that is not given is the PMI object's.
    template <class Aspect = stp_shape_aspect>
    Aspect CreateShapeAspect(const pmi::PMIBase& object, bool productDefinitional, rose::Text name = {},
                             rose::Text description = {}) const {
        return Create<Aspect>()
            .name(name.isSet() ? name : rose::Text(object.Name().ToUTF8()))
            .description(description.isSet() ? description : rose::Text(object.Description().ToUTF8()))
            .of_shape(manager.CurrentProductDefinitionShape())
            .product_definitional(productDefinitional);
    }

    // Measures (measures.cpp)

    /// Null for a measure that is neither a length nor an angle. Its format is not written.
    static stp_measure_with_unit CreateMeasureWithUnit(const pmi::Measure& measure);

    /// Null, and the warning is posted, for a measure that is no length.
    stp_length_measure_with_unit CreateToleranceLength(const pmi::Measure& measure, const pmi::PMIBase& object,
                                                       std::string_view warning) const;

    // Dimension values (dimension_values.cpp)

    /// The items of a dimension's value, which must be valid, without its tolerance. The warnings name the dimension.
    ItemList CreateDimensionValueItems(const pmi::MeasureWithTolerance& value, const pmi::PMIBase& dimension) const;

    /// The caller sets its `toleranced_dimension`. Null, and a warning on the dimension is posted, when the tolerance
    /// has no range that can be written.
    stp_plus_minus_tolerance CreatePlusMinusTolerance(const pmi::PlusMinusTolerance& tolerance,
                                                      const pmi::PMIBase& dimension) const;

    // Geometry links (geometry_links.cpp)

    /// Ties a shape aspect to its geometry, or a datum target to its parameters and its feature, and gives it its id.
    void ExportShapeAspectDetails(stp_shape_aspect entity, const pmi::ShapeAspect& aspect) const;

    /// A datum target in the form that its data admits: a `placed_datum_target_feature` when its parameters place it,
    /// else a `datum_target` on its geometry, or a plain shape aspect when it establishes no datum. Null, with a
    /// warning where data is left out, when it has neither parameters nor geometry.
    stp_shape_aspect MakeDatumTarget(const pmi::DatumTarget& target) const;

    STEPSemanticPMIExporter& manager;

private:
    // Measures (measures.cpp)

    /// Null for a measure without a format, and, with a warning that names the object, for a format that is too long.
    stp_value_qualifier CreateValueQualifier(const pmi::Measure& measure, const pmi::PMIBase& object) const;
    /// A qualified item when there are qualifiers.
    stp_measure_representation_item CreateMeasureItem(const pmi::Measure& measure, rose::Text name,
                                                      const std::vector<stp_value_qualifier>& qualifiers) const;
    /// The measure item of a dimension's value, qualified by the measure's format too.
    stp_measure_representation_item CreateValueItem(const pmi::Measure& measure, rose::Text name,
                                                    const pmi::PMIBase& dimension,
                                                    std::vector<stp_value_qualifier> qualifiers = {}) const;
    stp_measure_with_unit CreateQualifiedMeasure(const pmi::Measure& measure, std::string_view description,
                                                 const pmi::PMIBase& object) const;

    // Geometry links (geometry_links.cpp)

    void LinkShapeAspectGeometry(stp_shape_aspect entity, const pmi::ShapeAspect& aspect) const;
    void ExportCentreOfSymmetryPlane(const pmi::CentreOfSymmetry& centre, stp_centre_of_symmetry entity) const;
    void ExportTargetFeature(stp_shape_aspect entity, const pmi::DatumTarget& target) const;
};

}  // namespace corvane
