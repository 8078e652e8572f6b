#pragma once

#include <TopoDS_Shape.hxx>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <filesystem>
#include <string>
#include <vector>

namespace interop {

/// One of Open CASCADE's PMI objects, with the shapes that it applies to in the coordinates of their part.
template <class Object>
struct Attached {
    opencascade::handle<Object> object;
    std::vector<TopoDS_Shape> shapes;
    /// The far end of a location.
    std::vector<TopoDS_Shape> secondShapes;
};

using Dimension = Attached<XCAFDimTolObjects_DimensionObject>;
using Datum = Attached<XCAFDimTolObjects_DatumObject>;

struct Tolerance : Attached<XCAFDimTolObjects_GeomToleranceObject> {
    std::vector<Datum> datums;
};

struct SemanticPMI {
    /// Without the callouts that stand for no dimension, which Open CASCADE lists among them.
    std::vector<Dimension> dimensions;
    std::vector<Tolerance> tolerances;
};

/// The dimensions and tolerances in a STEP file. Fails like ReadShape.
SemanticPMI ReadSemanticPMI(const std::filesystem::path& path);

/// What Open CASCADE shows of a callout that stands for no dimension.
struct DrawnCallout {
    std::string name;
    int edges = 0;
    int faces = 0;
};

/// The callouts in a STEP file that are only drawn. Fails like ReadShape.
std::vector<DrawnCallout> ReadDrawnCallouts(const std::filesystem::path& path);

}  // namespace interop
