/*
 * Makes the shape for the comparison with Open CASCADE and writes it with that library's own STEP
 * writer. MakePlates cuts one plate, then adds turned and shifted copies of it to a compound,
 * which WriteWithOpenCascade transfers and writes. A failed cut, transfer or write is thrown as
 * std::runtime_error.
 */
#include "bench/plates.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
#include <stdexcept>

namespace bench {
namespace {

constexpr double kLength = 100;
constexpr double kWidth = 60;
constexpr double kThickness = 10;
constexpr int kHoleColumns = 7;
constexpr int kHoleRows = 2;
constexpr double kHoleDiameter = 6;

TopoDS_Shape MakePlate() {
    TopTools_ListOfShape cylinders;
    for (int column = 0; column < kHoleColumns; ++column) {
        for (int row = 0; row < kHoleRows; ++row) {
            // The holes stand in the middle of 7 by 2 equal cells, the first at about (7.1, 15).
            // The cylinders reach from -1 to 11, past both sides of the plate, so their ends don't
            // coincide with its faces.
            const gp_Pnt base((column + 0.5) * kLength / kHoleColumns, (row + 0.5) * kWidth / kHoleRows, -1);
            cylinders.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(base, gp::DZ()), kHoleDiameter / 2, kThickness + 2));
        }
    }
    TopTools_ListOfShape box;
    box.Append(BRepPrimAPI_MakeBox(kLength, kWidth, kThickness).Shape());
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(box);
    cut.SetTools(cylinders);
    cut.Build();
    if (!cut.IsDone()) throw std::runtime_error("Open CASCADE can't cut the holes of a plate");

    std::size_t faces = 0;
    for (TopExp_Explorer face(cut.Shape(), TopAbs_FACE); face.More(); face.Next()) ++faces;
    // A cut can report success and still miss a hole, so the faces are counted: 6 of the box and
    // 14 walls.
    if (faces != kFacesPerPlate) throw std::runtime_error("A plate has " + std::to_string(faces) + " faces");
    return cut.Shape();
}

}  // namespace

TopoDS_Shape MakePlates(std::size_t count) {
    constexpr std::size_t kPerRow = 100;
    constexpr double kPitch = 1.5 * kLength;
    const TopoDS_Shape plate = MakePlate();
    TopoDS_Compound plates;
    BRep_Builder builder;
    builder.MakeCompound(plates);
    for (std::size_t i = 0; i < count; ++i) {
        gp_Trsf turn;
        // Each plate gets an angle of its own, 0.001 radians for the first, so the plates aren't
        // mere shifted copies of each other.
        turn.SetRotation(gp::OZ(), 0.001 * static_cast<double>(i + 1));
        const std::size_t row = i / kPerRow;
        gp_Trsf shift;
        shift.SetTranslation(gp_Vec(kPitch * static_cast<double>(i % kPerRow), kPitch * static_cast<double>(row), 0));
        // The product applies the turn first, about the plate's own corner, and then the shift.
        // The copy gives each plate its own geometry instead of a shared one.
        builder.Add(plates, BRepBuilderAPI_Transform(plate, shift * turn, /*copy=*/true).Shape());
    }
    return plates;
}

void WriteWithOpenCascade(const TopoDS_Shape& shape, const std::filesystem::path& path) {
    // Its report of the transfer would break up the table.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    STEPControl_Writer writer;
    // Set after the writer, which sets every parameter to its default.
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone ||
        writer.Write(path.string().c_str()) != IFSelect_RetDone) {
        throw std::runtime_error("Open CASCADE can't write " + path.string());
    }
}

}  // namespace bench
