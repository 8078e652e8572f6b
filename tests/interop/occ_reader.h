#pragma once

#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "corvane/color.h"
#include "corvane/vectors.h"

namespace interop {

/// What Open CASCADE makes of a shape. A solid or face counts once for each place where it occurs.
struct Measures {
    int solids = 0;
    int faces = 0;
    /// Of the solids alone. A solid that is inside out counts as negative.
    double volume = 0;
    double area = 0;
    /// Of the solids, or of the faces when there is no solid.
    corvane::Position centerOfMass;
    /// The verdict of BRepCheck_Analyzer. A null shape is not valid.
    bool valid = false;
};

Measures Measure(const TopoDS_Shape& shape);

/// Everything in a STEP file, placed and in millimetres; null when the file holds no shape. Prints nothing. Throws
/// std::runtime_error when the file can't be read.
TopoDS_Shape ReadShape(const std::filesystem::path& path);

/// The same, but every loop, face and shell stays turned as the file has it. ReadShape puts them right without a word,
/// which hides a flipped sense.
TopoDS_Shape ReadShapeAsOriented(const std::filesystem::path& path);

/// The shapes of a STEP file with their colours and PMI; empty when the file holds no shape. Fails like ReadShape.
Handle(TDocStd_Document) ReadDocument(const std::filesystem::path& path);

/// The names of the instances that the file's root assemblies place, each assembly's in turn. Fails like ReadShape.
std::vector<std::string> ReadInstanceNames(const std::filesystem::path& path);

/// A placed solid, face or edge, with the colour that a viewer would give it.
struct ColoredShape {
    TopoDS_Shape shape;
    /// Of the surfaces.
    std::optional<corvane::Color> color;
    /// Of the surface colour: 1 where it is opaque.
    double alpha = 1;
    std::optional<corvane::Color> curveColor;
    /// False where the shape or anything that holds it is hidden.
    bool visible = true;
};

void PrintTo(const ColoredShape& shape, std::ostream* out);

struct Colors {
    std::vector<ColoredShape> solids;
    /// A face or edge without a colour of its own has that of what holds it.
    std::vector<ColoredShape> faces;
    std::vector<ColoredShape> edges;
};

/// The surface colours in a STEP file. Fails like ReadShape.
Colors ReadColors(const std::filesystem::path& path);

}  // namespace interop
