/*
 * Loads STEP files through Open CASCADE and boils them down to what tests compare: shapes,
 * measures, instance names and colours. Load serves both the plain reader behind ReadShape and the
 * document reader behind ReadDocument, and ReadInstanceNames and ReadColors start from the
 * latter's document. ReadShapeAsOriented is ReadShape run while another healing step is installed
 * for the whole process. ReadColors hands each root to CollectColors, which passes colours down
 * from shape to shape.
 */
#include "tests/interop/occ_reader.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Shell.hxx>
#include <ShapeFix_Solid.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_Style.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <stdexcept>

namespace interop {
namespace {

/// The relative error at which integration stops. The fixed-order default is too coarse for splines, and the estimate
/// of the error is hopeful: asked for 1e-7, it misses the volume of a solid of revolution by 1e-5.
constexpr double kIntegrationError = 1e-12;

// Works with either reader, as both have ReadFile. It only parses the file; the caller transfers
// the shapes afterwards.
template <class Reader>
void Load(Reader& reader, const std::filesystem::path& path) {
    // Taking the printers off the default messenger keeps Open CASCADE's messages out of the test
    // output. It must come before ReadFile, which already reports through it.
    Message::DefaultMessenger()->ChangePrinters().Clear();
    if (reader.ReadFile(path.string().c_str()) != IFSelect_RetDone) {
        throw std::runtime_error("Open CASCADE can't read " + path.string());
    }
}

/// Supplies what a file leaves to its reader, such as curves in parameter space and seams, but turns nothing round.
class OrientationKeeper : public XSAlgo_AlgoContainer {
public:
    // Stands in for the sequence of fixes that the resource file would name, so both of those
    // arguments go unused and no history is filled in.
    TopoDS_Shape ProcessShape(const TopoDS_Shape& shape, double precision, double maxTolerance,
                              const char* /*resourceFile*/, const char* /*sequence*/,
                              Handle(Standard_Transient) & /*history*/, const Message_ProgressRange& /*progress*/,
                              bool /*nonManifold*/) const override {
        constexpr int kNever = 0;
        ShapeFix_Shape fix(shape);
        fix.SetPrecision(precision);
        fix.SetMaxTolerance(maxTolerance);
        // Solids, shells and faces each have their own switch for turning parts round, and all
        // three must be off before Perform runs.
        fix.FixSolidTool()->FixShellOrientationMode() = kNever;
        fix.FixShellTool()->FixOrientationMode() = kNever;
        fix.FixFaceTool()->FixOrientationMode() = kNever;
        fix.Perform();
        return fix.Shape();
    }
};

/// Replaces the healing that follows each transfer, for as long as it lives.
class ScopedHealing {
public:
    explicit ScopedHealing(const Handle(XSAlgo_AlgoContainer) & healing) { XSAlgo::SetAlgoContainer(healing); }
    ScopedHealing(const ScopedHealing&) = delete;
    ScopedHealing& operator=(const ScopedHealing&) = delete;
    // Runs on an exception too, so a file that can't be read doesn't leave the replacement
    // installed for later reads.
    ~ScopedHealing() { XSAlgo::SetAlgoContainer(previous); }

private:
    // Initialised before the constructor's body runs, so it holds the container that was in force
    // before the swap.
    Handle(XSAlgo_AlgoContainer) previous = XSAlgo::AlgoContainer();
};

// Finds each occurrence, so a face shared by two solids is listed twice. A shape that is itself of
// the kind is found as well: a lone face gives a list of one.
std::vector<TopoDS_Shape> SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
    std::vector<TopoDS_Shape> found;
    for (TopExp_Explorer explorer(shape, kind); explorer.More(); explorer.Next()) found.push_back(explorer.Current());
    return found;
}

corvane::Color ToColor(const Quantity_Color& color) {
    double red = 0;
    double green = 0;
    double blue = 0;
    // Quantity_Color holds linear values, so the sRGB form has to be asked for: a channel held as
    // about 0.214 comes out as 0.5.
    color.Values(red, green, blue, Quantity_TOC_sRGB);
    return {red, green, blue};
}

/// Walks down to the edges. The innermost colour wins, and a hidden shape hides all that it holds.
void CollectColors(ColoredShape current, const XCAFPrs_IndexedDataMapOfShapeStyle& styles, Colors& colors) {
    // The shape is passed by value, so what a style changes here reaches the shapes below it but
    // not its siblings.
    if (const XCAFPrs_Style* style = styles.Seek(current.shape); style != nullptr) {
        // Alpha changes only together with the surface colour. A style that sets just a curve
        // colour leaves both as inherited.
        if (style->IsSetColorSurf()) {
            current.color = ToColor(style->GetColorSurf());
            current.alpha = style->GetColorSurfRGBA().Alpha();
        }
        if (style->IsSetColorCurv()) current.curveColor = ToColor(style->GetColorCurv());
        current.visible = current.visible && style->IsVisible();
    }
    switch (current.shape.ShapeType()) {
        case TopAbs_SOLID: colors.solids.push_back(current); break;
        case TopAbs_FACE: colors.faces.push_back(current); break;
        // Below an edge there are only vertices, so the walk ends here, while solids and faces go
        // on to their children. An edge between two faces is listed once under each, with the
        // colour it inherits there.
        case TopAbs_EDGE: colors.edges.push_back(current); return;
        default: break;
    }
    // The iterator applies the parent's location to each child, so the shapes collected are
    // placed, and match the placed shapes in the style map.
    for (TopoDS_Iterator child(current.shape); child.More(); child.Next()) {
        ColoredShape inner = current;
        inner.shape = child.Value();
        CollectColors(inner, styles, colors);
    }
}

}  // namespace

Measures Measure(const TopoDS_Shape& shape) {
    if (shape.IsNull()) return {};
    Measures measures;
    GProp_GProps surface;
    BRepGProp::SurfaceProperties(shape, surface, kIntegrationError);
    measures.area = surface.Mass();
    measures.faces = static_cast<int>(SubShapes(shape, TopAbs_FACE).size());

    GProp_GProps volume;
    // Integrating solid by solid keeps loose faces and shells out of the volume. Two boxes with
    // sides of 2 add up to 8 + 8 = 16.
    for (const TopoDS_Shape& solid : SubShapes(shape, TopAbs_SOLID)) {
        GProp_GProps one;
        BRepGProp::VolumeProperties(solid, one, kIntegrationError);
        volume.Add(one);
        ++measures.solids;
    }
    measures.volume = volume.Mass();

    // Several solids share one centre, weighted by volume: two equal boxes centred at x = 11 and x
    // = 21 give 16. To find them singly, measure each solid.
    const gp_Pnt center = (measures.solids > 0 ? volume : surface).CentreOfMass();
    measures.centerOfMass = {center.X(), center.Y(), center.Z()};
    measures.valid = BRepCheck_Analyzer(shape).IsValid();
    return measures;
}

TopoDS_Shape ReadShape(const std::filesystem::path& path) {
    STEPControl_Reader reader;
    Load(reader, path);
    reader.TransferRoots();
    // Gives the shape itself when there is one, and a compound when the transfer made several.
    return reader.OneShape();
}

TopoDS_Shape ReadShapeAsOriented(const std::filesystem::path& path) {
    // The first reader would otherwise install the default healing over ours.
    XSAlgo::Init();
    // Lives until the return below is done, so the whole read and transfer happen under it.
    const ScopedHealing healing(new OrientationKeeper);
    return ReadShape(path);
}

Handle(TDocStd_Document) ReadDocument(const std::filesystem::path& path) {
    STEPCAFControl_Reader reader;
    Load(reader, path);
    Handle(TDocStd_Document) document = new TDocStd_Document("XCAF");
    // The result isn't checked, so a file without shapes gives an empty document and no exception.
    reader.Transfer(document);
    return document;
}

std::vector<std::string> ReadInstanceNames(const std::filesystem::path& path) {
    const Handle(TDocStd_Document) document = ReadDocument(path);
    TDF_LabelSequence roots;
    XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(roots);
    std::vector<std::string> names;
    for (const TDF_Label& root : roots) {
        TDF_LabelSequence components;
        // Lists only the direct components. A root that is a plain part has none and adds no
        // names.
        XCAFDoc_ShapeTool::GetComponents(root, components);
        for (const TDF_Label& component : components) {
            Handle(TDataStd_Name) name;
            const bool named = component.FindAttribute(TDataStd_Name::GetID(), name);
            // An instance without a name adds an empty string, so the list keeps one entry for
            // each component, in order.
            names.push_back(named ? TCollection_AsciiString(name->Get()).ToCString() : "");
        }
    }
    return names;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColoredShape. Failed expectations then show colours instead of raw bytes.
void PrintTo(const ColoredShape& shape, std::ostream* out) {
    const auto print = [out](const std::optional<corvane::Color>& color) {
        if (color) {
            *out << "(" << color->FractionRed() << ", " << color->FractionGreen() << ", " << color->FractionBlue()
                 << ")";
        } else {
            *out << "none";
        }
    };
    *out << "colour ";
    print(shape.color);
    *out << ", alpha " << shape.alpha << ", curve colour ";
    print(shape.curveColor);
    *out << (shape.visible ? ", visible" : ", hidden");
}

Colors ReadColors(const std::filesystem::path& path) {
    const Handle(TDocStd_Document) document = ReadDocument(path);
    TDF_LabelSequence roots;
    XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(roots);
    Colors colors;
    for (const TDF_Label& root : roots) {
        XCAFPrs_IndexedDataMapOfShapeStyle styles;
        XCAFPrs::CollectStyleSettings(root, TopLoc_Location(), styles);
        // The walk starts from the defaults of ColoredShape: no colours, opaque and visible.
        // Shapes that no style reaches are still listed, with an empty colour.
        CollectColors({XCAFDoc_ShapeTool::GetShape(root)}, styles, colors);
    }
    return colors;
}

}  // namespace interop
