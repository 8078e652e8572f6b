/*
 * Checks how the shape aspects, datums and datum targets of a part with a box in it come out in an
 * AP242 STEP export. A test adds its PMI objects through the fixture, exports the model, and then
 * walks from entity to entity by type, name, attribute index or user. The path back from an object
 * to its entity is mostly the id, which the file holds in an ID_ATTRIBUTE. Objects refer to each
 * other by id as well, so a test can name one that does not exist and look at what the export
 * makes of the gap.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "corvane/pmi_datums.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
namespace pmi = host::pmi;
using corvane::Matrix3d;
using corvane::UnitTypeEnum;
using host::Target;
using testing::ElementsAre;
using testing::IsEmpty;
using TargetType = pmi::DatumTarget::DatumTargetTypeEnum;

// Attribute 0 of an ID_ATTRIBUTE is the id and attribute 1 the entity that it identifies, so the
// lookup finds the attribute by its text and steps on to the entity.
Value WithId(const StepFile& file, const std::string& id) {
    return file.Named("ID_ATTRIBUTE", id)[1];
}

// The reverse of WithId: the ID_ATTRIBUTE points at the entity, so it has to be found among the
// entity's users.
std::string IdOf(const StepFile& file, const Value& entity) {
    return file.OneUser(entity, "ID_ATTRIBUTE")[0].Text();
}

class ShapeAspects : public testing::Test {
protected:
    /// Names the object after its id, and describes it as "about" that.
    template <class Aspect>
    Aspect& Add(Aspect aspect) {
        // Widens the id char by char, which is right only for ASCII ids such as those used here.
        const std::u16string name(aspect.Id().Str().begin(), aspect.Id().Str().end());
        aspect.SetName(corvane::UTF16String(name));
        aspect.SetDescription(corvane::UTF16String(u"about " + name));
        // The reference is to the object held by the part, so a change made through it after Add
        // still reaches the export.
        return host::AddPMI(part, std::move(aspect));
    }

    // Exports the model as it stands at the call, so objects must be added first.
    StepFile Write() const { return Export(model, Ap242WithPMI()).file; }

    // The order of these members matters: part refers into model and box into part, and members
    // are initialised in the order of their declaration.
    host::Model model;
    host::Part& part = model.AddPart(u"Block");
    host::Body& box = part.Add(host::Box({0, 0, 0}, {8, 5, 10}));
};

// Most objects here carry the name of the entity type they should become, so that one string
// serves the loops below as type, name and id.
TEST_F(ShapeAspects, EachKindBecomesItsEntityAndIsRelatedToItsBase) {
    Add(pmi::ShapeAspect("top", {Target(box, "top")}));
    Add(pmi::ShapeAspect("bottom", {Target(box, "bottom")}));
    Add(pmi::SymmetricShapeAspect("SYMMETRIC_SHAPE_ASPECT", {Target(box, "left"), Target(box, "right")}));
    Add(pmi::CentreOfSymmetry("centre", "SYMMETRIC_SHAPE_ASPECT"));
    // No object has the id "missing". The links expected below are only those to top and bottom,
    // so an unknown component is passed over and the composite is still made.
    Add(pmi::CompositeShapeAspect("COMPOSITE_SHAPE_ASPECT", {"missing", "top", "bottom"}));
    Add(pmi::CompositeGroupShapeAspect("COMPOSITE_GROUP_SHAPE_ASPECT", {"top", "bottom"}));
    Add(pmi::AllAroundShapeAspect("ALL_AROUND_SHAPE_ASPECT", {"top", "bottom"}));
    Add(pmi::BetweenShapeAspect("BETWEEN_SHAPE_ASPECT", {"top", "bottom"}));
    auto& feature = Add(pmi::DatumFeature("DATUM_FEATURE"));
    feature.AddComponentId("top");
    feature.AddComponentId("bottom");
    Add(pmi::Datum("datum", "E", "DATUM_FEATURE"));
    Add(pmi::DerivedShapeAspect("DERIVED_SHAPE_ASPECT", "top"));
    Add(pmi::Apex("APEX", "top"));
    Add(pmi::CentreOfSymmetry("CENTRE_OF_SYMMETRY", "top"));
    Add(pmi::PerpendicularTo("PERPENDICULAR_TO", "top"));
    Add(pmi::SpatialExtension("EXTENSION", "top"));
    Add(pmi::Tangent("TANGENT", "top"));
    Add(pmi::ParallelOffset("PARALLEL_OFFSET", "top", {2.5, UnitTypeEnum::kMillimetre}));
    const StepFile file = Write();

    // Expand(0) writes a referenced entity as its bare type name, which keeps instance numbers and
    // nested content out of the comparison.
    EXPECT_EQ(file.Named("SHAPE_ASPECT", "top").Expand(0),
              "SHAPE_ASPECT('top','about top',PRODUCT_DEFINITION_SHAPE,.T.)");
    const Value symmetric = file.One("SYMMETRIC_SHAPE_ASPECT");
    EXPECT_EQ(symmetric[3].Word(), "T");
    // A deriving relationship runs from the derived aspect in attribute 2 to its base in attribute
    // 3, so the centre is reached through the users of the symmetric aspect.
    EXPECT_EQ(file.OneUser(symmetric, "SHAPE_ASPECT_DERIVING_RELATIONSHIP")[2], WithId(file, "centre"));
    for (const std::string type : {"COMPOSITE_SHAPE_ASPECT", "COMPOSITE_GROUP_SHAPE_ASPECT", "ALL_AROUND_SHAPE_ASPECT",
                                   "BETWEEN_SHAPE_ASPECT", "DATUM_FEATURE"}) {
        const Value aspect = file.Named(type, type);
        EXPECT_EQ(aspect[3].Word(), "T") << type;
        std::vector<std::string> links;
        for (const Value& link : file.Users(aspect, "SHAPE_ASPECT_RELATIONSHIP")) {
            // The datum "E" rests on the datum feature and is linked to it by the same
            // relationship type. That link is not one to a component.
            if (!link[3].Is("DATUM")) links.push_back(link.Expand(0));
        }
        // A between aspect names the ends that it runs between.
        const bool between = type == "BETWEEN_SHAPE_ASPECT";
        // A link takes its description from the component: for the composite and top it is
        // SHAPE_ASPECT_RELATIONSHIP('top','about top',COMPOSITE_SHAPE_ASPECT,SHAPE_ASPECT).
        const auto link = [&](const std::string& name, const std::string& component) {
            return "SHAPE_ASPECT_RELATIONSHIP('" + name + "','about " + component + "'," + type + ",SHAPE_ASPECT)";
        };
        EXPECT_THAT(links, ElementsAre(link(between ? "start feature" : "top", "top"),
                                       link(between ? "end feature" : "bottom", "bottom")));
        // The datum feature made of components has no ID_ATTRIBUTE, which is why this loop finds
        // its aspects by name and not with WithId.
        EXPECT_EQ(file.Users(aspect, "ID_ATTRIBUTE").empty(), type == "DATUM_FEATURE") << type;
    }
    for (const std::string type : {"DERIVED_SHAPE_ASPECT", "APEX", "CENTRE_OF_SYMMETRY", "PERPENDICULAR_TO",
                                   "EXTENSION", "TANGENT", "PARALLEL_OFFSET"}) {
        const Value derived = WithId(file, type);
        EXPECT_EQ(derived[3].Word(), "F") << type;
        const Value link = file.OneUser(derived, "SHAPE_ASPECT_DERIVING_RELATIONSHIP");
        // The id of the relationship is generated and also serves as its name. It is read back
        // from the file because only its prefix is fixed here.
        const std::string name = IdOf(file, link);
        EXPECT_THAT(name, testing::StartsWith("ShapeAspectRelationship."));
        // Unlike a link to a component, this one is described by the derived aspect: 'about APEX',
        // not 'about top'.
        EXPECT_EQ(link.Expand(0),
                  "SHAPE_ASPECT_DERIVING_RELATIONSHIP('" + name + "','about " + type + "'," + type + ",SHAPE_ASPECT)");
    }
    EXPECT_EQ(file.One("PARALLEL_OFFSET")[4][0].Real(), 2.5);
}

// The group is written as a DATUM_FEATURE too, and the datum links to it and not to the aspect
// "left" inside it.
TEST_F(ShapeAspects, ADatumCanRestOnAGroupOfFeatures) {
    Add(pmi::ShapeAspect("left", {Target(box, "left")}));
    Add(pmi::GroupDatumFeature("group", {"left"}));
    Add(pmi::Datum("datum", "A", "group"));
    const StepFile file = Write();
    EXPECT_EQ(file.OneUser(file.One("DATUM"), "SHAPE_ASPECT_RELATIONSHIP")[2], file.One("DATUM_FEATURE"));
}

// Each object lacks geometry, directly or through what it refers to. An aspect would refer to
// PRODUCT_DEFINITION_SHAPE, so a single other user of that entity shows that none was written.
TEST_F(ShapeAspects, NothingIsMadeWithoutAnythingToStandOn) {
    // This is one target with an empty path, while "empty" below has no targets at all.
    Add(pmi::ShapeAspect("whole part", {{}}));
    Add(pmi::ShapeAspect("lost", {Target(box, "no such face")}));
    Add(pmi::ShapeAspect("empty"));
    Add(pmi::DatumTarget("area", "1", TargetType::kArea));
    Add(pmi::CompositeShapeAspect("composite", {"lost", "whole part"}));
    Add(pmi::Apex("apex", "lost"));
    // The aspect is its own base, so following the bases must come to an end here.
    Add(pmi::Tangent("circular", "circular"));
    Add(pmi::Datum("bare datum", "A", ""));
    // Neither source helps: the feature's face does not exist, and the area target has no face.
    Add(pmi::Datum("datum", "B", "lost", {"area"}));
    const StepFile file = Write();
    EXPECT_THAT(file.Users(file.One("PRODUCT_DEFINITION_SHAPE")),
                ElementsAre(file.One("SHAPE_DEFINITION_REPRESENTATION")));
}

TEST_F(ShapeAspects, ADatumIsEstablishedFromItsFeatureAndItsTargets) {
    Add(pmi::DatumFeature("feature", {Target(box, "bottom")}));
    Add(pmi::DatumTarget("first", "1", TargetType::kPoint));
    Add(pmi::DatumTarget("second", "2", TargetType::kPoint));
    Add(pmi::DatumTarget("third", "1", TargetType::kPoint));
    Add(pmi::Datum("a", "A", "feature", {"first", "missing", "second"}));
    // A datum whose feature is unknown is still made as long as one of its targets is.
    Add(pmi::Datum("b", "B", "missing", {"third"}));
    const StepFile file = Write();

    const auto sourcesOf = [&](const std::string& id) {
        std::vector<std::string> sources;
        for (const Value& link : file.Users(WithId(file, id), "SHAPE_ASPECT_RELATIONSHIP")) {
            EXPECT_EQ(link[0].Text(), IdOf(file, link));
            // The link to the feature carries the description of the datum, "about a", while a
            // link to a target has the fixed text "datum target".
            sources.push_back(IdOf(file, link[2]) + ": " + link[1].Text());
        }
        return sources;
    };
    // The name stays empty although Add has set one. The letter goes into the last attribute.
    EXPECT_EQ(WithId(file, "a").Expand(0), "DATUM('','about a',PRODUCT_DEFINITION_SHAPE,.F.,'A')");
    EXPECT_THAT(sourcesOf("a"), ElementsAre("feature: about a", "first: datum target", "second: datum target"));
    EXPECT_THAT(sourcesOf("b"), ElementsAre("third: datum target"));
    // Only the feature has a face. The point targets add no usage of geometry, so there is exactly
    // one.
    EXPECT_EQ(file.One("GEOMETRIC_ITEM_SPECIFIC_USAGE")[2], file.One("DATUM_FEATURE"));
}

TEST_F(ShapeAspects, DatumTargetsCarryTheLengthsOfTheirType) {
    const pmi::Measure three(3, UnitTypeEnum::kMillimetre);
    const pmi::Measure four(4, UnitTypeEnum::kMillimetre);
    const pmi::Measure angle(5, UnitTypeEnum::kDegree);
    // Each type takes only the lengths it needs, in order, and the rest are ignored: the line is
    // given 3 and 4 but writes just "target length 3.".
    const struct {
        const char* id;
        TargetType type;
        std::vector<pmi::Measure> lengths;
        const char* expected;
    } cases[] = {
        {"a", TargetType::kPoint, {three}, "point"},
        {"b", TargetType::kLine, {three, four}, "line, target length 3."},
        {"c", TargetType::kCircle, {four}, "circle, target diameter 4."},
        {"d", TargetType::kRectangle, {three, four, angle}, "rectangle, target length 3., target width 4."},
    };
    pmi::PMIIdSet ids;
    for (const auto& each : cases) {
        pmi::DatumTarget& target = Add(pmi::DatumTarget(each.id, "7", each.type));
        // The translation is on the left and so applies last, which leaves the origin at (1, 2,
        // 3). Half a turn about x takes the z axis from (0, 0, 1) to (0, 0, -1), and the tiny sine
        // of pi in doubles must show as 0.
        target.SetOrientation(Matrix3d::Translation({1, 2, 3}) * Matrix3d::Rotation({1, 0, 0}, std::numbers::pi));
        for (const pmi::Measure& length : each.lengths) target.AddLength(length);
        ids.Add(each.id);
    }
    Add(pmi::Datum("datum", "A", "", ids));
    const StepFile file = Write();

    for (const auto& each : cases) {
        const Value target = WithId(file, each.id);
        // The way to the items is target, property definition, shape definition representation,
        // its representation and that one's item list.
        const Value items =
            file.OneUser(file.OneUser(target, "PROPERTY_DEFINITION"), "SHAPE_DEFINITION_REPRESENTATION")[1][1];
        std::string found = target[1].Text();
        // Item 0 is the placement, checked below, so the lengths start at 1. Each is a complex
        // instance with its name in one record and its value in another.
        for (std::size_t i = 1; i < items.Size(); ++i) {
            found += ", " + items[i].Record("REPRESENTATION_ITEM")[0].Text() + " " +
                     items[i].Record("MEASURE_WITH_UNIT")[0][0].Expand();
        }
        EXPECT_EQ(found, each.expected);
        EXPECT_EQ(target[4].Text(), "7");
        EXPECT_EQ(items[0][0].Text() + items[0][1][1].Expand() + items[0][2][1].Expand(),
                  "orientation(1.,2.,3.)(0.,0.,-1.)");
    }
}

TEST_F(ShapeAspects, ATargetTakesAPlainAspectOfItsGeometryAsItsFeatureOrGetsOne) {
    Add(pmi::DatumTarget("shared", "1", TargetType::kArea, {Target(box, "top")}));
    Add(pmi::DatumTarget("own", "2", TargetType::kArea, {Target(box, "left")}));
    Add(pmi::DatumTarget("also own", "3", TargetType::kArea, {Target(box, "left")}));
    // Added after the target that is to use it, so the search for a matching aspect cannot depend
    // on the order of the objects.
    Add(pmi::ShapeAspect("top", {Target(box, "top")}));
    Add(pmi::Datum("datum", "A", "", {"shared", "own", "also own"}));
    const StepFile file = Write();

    std::vector<std::string> features;
    for (const Value& link : file.All("FEATURE_FOR_DATUM_TARGET_RELATIONSHIP")) {
        EXPECT_EQ(link[1].Text(), IdOf(file, link[3]));
        EXPECT_EQ(link[3].Type() + " " + link[3][1].Text(), "DATUM_TARGET area");
        EXPECT_EQ(file.OneUser(link[2], "GEOMETRIC_ITEM_SPECIFIC_USAGE")[4].Type(), "ADVANCED_FACE");
        // The feature is written as id/name/description. A made one has a generated id, the name
        // of the first target that needed it and no description, hence "ShapeAspect.1/own/" twice.
        features.push_back(IdOf(file, link[2]) + "/" + link[2][0].Text() + "/" + link[2][1].Text());
    }
    // Targets on one face share its feature, as one usage identifies the face.
    EXPECT_THAT(features, ElementsAre("top/top/about top", "ShapeAspect.1/own/", "ShapeAspect.1/own/"));
    EXPECT_THAT(file.All("SHAPE_REPRESENTATION_WITH_PARAMETERS"), IsEmpty());
}

// Of the four bases only "parallel" has two planar faces that face each other. The others fail by
// angle, by a curved face and by having one face.
TEST_F(ShapeAspects, OnlyTwoParallelPlanesGiveACentreOfSymmetryItsPlane) {
    host::Body& pin = part.Add(host::Cylinder({20, 0, 0}, 4, 9));
    Add(pmi::ShapeAspect("parallel", {Target(box, "top"), Target(box, "bottom")}));
    Add(pmi::ShapeAspect("square", {Target(box, "top"), Target(box, "left")}));
    Add(pmi::ShapeAspect("round", {Target(box, "top"), Target(pin, "side")}));
    Add(pmi::ShapeAspect("single", {Target(box, "top")}));
    for (const std::string base : {"parallel", "square", "round", "single"}) {
        Add(pmi::CentreOfSymmetry("centre of " + base, base));
    }
    const StepFile file = Write();

    const Value plane = file.Named("PLANE", "Plane for center of symmetry");
    // From the usage this goes to the face, its plane and the placement of that plane. The aspect
    // "single" gives a sure way to the top face.
    const Value top = file.OneUser(WithId(file, "single"), "GEOMETRIC_ITEM_SPECIFIC_USAGE")[4][2][1];
    // The plane lies midway between the faces at z = 0 and z = 10, so at (0 + 10) / 2 = 5.
    EXPECT_EQ(plane[1][1][1][2].Real(), 5);
    EXPECT_EQ(plane[1][2][1].Expand(), "(0.,0.,1.)");
    EXPECT_EQ(plane[1][3], top[3]);
    const Value usage = file.OneUser(plane, "GEOMETRIC_ITEM_SPECIFIC_USAGE");
    EXPECT_EQ(usage[2], WithId(file, "centre of parallel"));
    // The plane is no part of the solid, so the usage names the constructive geometry as its
    // representation.
    EXPECT_EQ(usage[3], file.OneUser(plane, "CONSTRUCTIVE_GEOMETRY_REPRESENTATION"));
}

}  // namespace
