/*
 * Routes an object to the STEPExporter method for its kind by double dispatch: Export hands the
 * visitor to the object's AcceptVisitor, and the Visit overload called back passes the object on
 * by reference. The visitor keeps no state of its own besides the exporter.
 */
#pragma once

#include "corvane/mesh.h"
#include "corvane/topology.h"
#include "exporter/exporter.h"

namespace corvane {

/// Hands a leaf of a file or component to the converter for its kind. Other kinds are ignored.
class STEPExporterVisitor final : private ObjectVisitor {
public:
    explicit STEPExporterVisitor(STEPExporter& exporter) : exporter(exporter) {}

    // The base is private, so only code inside the class can pass this as an ObjectVisitor.
    void Export(IObject& leaf) { leaf.AcceptVisitor(this); }

private:
    using ObjectVisitor::Visit;
    void Visit(IBrep* brep) override { exporter.ExportBrep(*brep); }
    void Visit(ICoordSys* system) override { exporter.ExportCoordSys(*system); }
    void Visit(ICurve* curve) override { exporter.ExportCurve(*curve); }
    void Visit(IGeometricSet* set) override { exporter.ExportGeometricSet(*set); }
    void Visit(IInstance* instance) override { exporter.ExportInstance(*instance); }
    void Visit(IPoint* point) override { exporter.ExportPoint(*point); }
    void Visit(IPointCloud* cloud) override { exporter.ExportPointCloud(*cloud); }
    void Visit(IPolygonMesh* mesh) override { exporter.ExportPolygonMesh(*mesh); }
    void Visit(ISketch* sketch) override { exporter.ExportSketch(*sketch); }

    // Held by reference, so the exporter must outlive the visitor.
    STEPExporter& exporter;
};

}  // namespace corvane
