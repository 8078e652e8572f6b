/*
 * Reads the PMI of a STEP file out of the document that ReadDocument builds. The document's tool
 * lists labels, and Read turns each label into its object and the shapes it refers to. Both entry
 * points go through the same dimension labels and split them by IsOnlyDrawn: ReadSemanticPMI drops
 * the ones that are only drawn, ReadDrawnCallouts keeps just those. Each call reads the file anew.
 */
#include "tests/interop/occ_pmi_reader.h"

#include <TDF_LabelSequence.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <stdexcept>
#include <utility>

#include "tests/interop/occ_reader.h"

namespace interop {
namespace {

std::vector<TopoDS_Shape> Shapes(const TDF_LabelSequence& labels) {
    std::vector<TopoDS_Shape> shapes;
    for (const TDF_Label& label : labels) shapes.push_back(XCAFDoc_ShapeTool::GetShape(label));
    return shapes;
}

// Attribute is the kind of attribute to look for on the label, and Result must have an object
// handle that takes what its GetObject returns. A Tolerance comes back without datums, which
// ReadTolerances adds.
template <class Attribute, class Result>
Result Read(const XCAFDoc_DimTolTool& tool, const TDF_Label& label) {
    opencascade::handle<Attribute> attribute;
    // Without this check, GetObject below would be called through a null handle.
    if (!label.FindAttribute(Attribute::GetID(), attribute)) throw std::runtime_error("A PMI label has no object");
    TDF_LabelSequence first;
    TDF_LabelSequence second;
    // Both sequences start empty, so a label that refers to no shape gives two empty lists.
    tool.GetRefShapeLabel(label, first, second);

    Result result;
    result.object = attribute->GetObject();
    result.shapes = Shapes(first);
    result.secondShapes = Shapes(second);
    return result;
}

bool IsOnlyDrawn(const XCAFDimTolObjects_DimensionObject& dimension) {
    const XCAFDimTolObjects_DimensionType type = dimension.GetType();
    return type == XCAFDimTolObjects_DimensionType_CommonLabel ||
           type == XCAFDimTolObjects_DimensionType_DimensionPresentation;
}

std::vector<Dimension> ReadDimensions(const XCAFDoc_DimTolTool& tool) {
    TDF_LabelSequence labels;
    tool.GetDimensionLabels(labels);
    std::vector<Dimension> dimensions;
    for (const TDF_Label& label : labels) {
        auto dimension = Read<XCAFDoc_Dimension, Dimension>(tool, label);
        if (!IsOnlyDrawn(*dimension.object)) dimensions.push_back(std::move(dimension));
    }
    return dimensions;
}

// Counts occurrences, not distinct shapes: an edge shared by two faces counts twice, so a box has
// 24 edges here.
int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    int count = 0;
    for (TopExp_Explorer explorer(shape, type); explorer.More(); explorer.Next()) ++count;
    return count;
}

std::vector<Tolerance> ReadTolerances(const XCAFDoc_DimTolTool& tool) {
    TDF_LabelSequence labels;
    tool.GetGeomToleranceLabels(labels);
    std::vector<Tolerance> tolerances;
    for (const TDF_Label& label : labels) {
        // The reference stays valid through the inner loop, since nothing is added to the list of
        // tolerances before the next pass.
        Tolerance& tolerance = tolerances.emplace_back(Read<XCAFDoc_GeomTolerance, Tolerance>(tool, label));
        TDF_LabelSequence datums;
        tool.GetDatumOfTolerLabels(label, datums);
        for (const TDF_Label& datum : datums) tolerance.datums.push_back(Read<XCAFDoc_Datum, Datum>(tool, datum));
    }
    return tolerances;
}

}  // namespace

SemanticPMI ReadSemanticPMI(const std::filesystem::path& path) {
    // The tool belongs to the document, so the document is held here until both lists are built.
    const Handle(TDocStd_Document) document = ReadDocument(path);
    const Handle(XCAFDoc_DimTolTool) tool = XCAFDoc_DocumentTool::DimTolTool(document->Main());
    return {ReadDimensions(*tool), ReadTolerances(*tool)};
}

std::vector<DrawnCallout> ReadDrawnCallouts(const std::filesystem::path& path) {
    const Handle(TDocStd_Document) document = ReadDocument(path);
    const Handle(XCAFDoc_DimTolTool) tool = XCAFDoc_DocumentTool::DimTolTool(document->Main());
    TDF_LabelSequence labels;
    tool->GetDimensionLabels(labels);
    std::vector<DrawnCallout> callouts;
    for (const TDF_Label& label : labels) {
        const auto dimension = Read<XCAFDoc_Dimension, Dimension>(*tool, label);
        if (!IsOnlyDrawn(*dimension.object)) continue;
        const Handle(TCollection_HAsciiString) name = dimension.object->GetPresentationName();
        // A callout without a drawing gives a null shape, in which the explorer finds nothing, so
        // both counts are 0.
        const TopoDS_Shape drawing = dimension.object->GetPresentation();
        callouts.push_back(
            {name.IsNull() ? "" : name->ToCString(), Count(drawing, TopAbs_EDGE), Count(drawing, TopAbs_FACE)});
    }
    return callouts;
}

}  // namespace interop
