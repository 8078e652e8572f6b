/*
 * Checks how user properties, property sets and materials are written as PROPERTY_DEFINITION
 * instances. Each definition leads through a PROPERTY_DEFINITION_REPRESENTATION to a
 * representation, which holds the values as items and shares the context of the product it
 * describes. The helpers walk that chain and turn values, units and set memberships into short
 * strings, and some of them also check consistency on the way, so a failure may be reported from
 * inside a helper. Values that cannot be written leave a property with an empty list of items
 * rather than no property.
 */
#include <gmock/gmock.h>

#include <map>

#include "corvane/values.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using namespace corvane;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

Value RepresentationOf(const StepFile& file, const Value& definition) {
    return file.OneUser(definition, "PROPERTY_DEFINITION_REPRESENTATION")[1];
}

// Goes from the product definition to its shape and on to the shape's representation, whose
// attribute 2 is the context. Properties are compared with this context to show that they share
// it.
Value ContextOf(const StepFile& file, const std::string& product) {
    const Value shape = file.OneUser(file.Named("PRODUCT_DEFINITION", product), "PRODUCT_DEFINITION_SHAPE");
    return file.OneUser(shape, "SHAPE_DEFINITION_REPRESENTATION")[1][2];
}

/// "gram" or "MILLI METRE".
std::string UnitName(const Value& unit) {
    if (unit.Is("CONVERSION_BASED_UNIT")) return unit.Record("CONVERSION_BASED_UNIT")[0].Text();
    const Value si = unit.Record("SI_UNIT");
    // An unset prefix is left out, so a plain metre gives "METRE" and a millimetre "MILLI METRE".
    return (si[0].IsUnset() ? "" : si[0].Word() + " ") + si[1].Word();
}

std::vector<std::string> ItemsOf(const StepFile& file, const std::string& property) {
    std::vector<std::string> items;
    for (const Value& item : RepresentationOf(file, file.Named("PROPERTY_DEFINITION", property))[1].Items()) {
        if (item.Is("MEASURE_WITH_UNIT")) {
            const Value measure = item.Record("MEASURE_WITH_UNIT");
            // The type of the number has to agree with the kind of the whole instance: a
            // LENGTH_MEASURE belongs in a LENGTH_MEASURE_WITH_UNIT.
            EXPECT_TRUE(item.Is(measure[0].Type() + "_WITH_UNIT"));
            items.push_back(measure[0].Expand() + " " + UnitName(measure[1]));
        } else {
            items.push_back(item.Expand());
        }
    }
    return items;
}

/// Each as "set>member".
std::vector<std::string> Memberships(const StepFile& file) {
    std::vector<std::string> memberships;
    for (const Value& relationship : file.All("PROPERTY_DEFINITION_RELATIONSHIP")) {
        // The relationship repeats the name of its set, and the set and its member must describe
        // the same owner, which is attribute 2 of each definition.
        EXPECT_EQ(relationship[0], relationship[2][0]);
        EXPECT_EQ(relationship[2][2], relationship[3][2]);
        memberships.push_back(relationship[2][0].Text() + ">" + relationship[3][0].Text());
    }
    return memberships;
}

TEST(Properties, WriteEachKindOfValue) {
    host::Model model;
    host::Part& part = model.AddPart(u"Plate");
    std::map<std::string, std::vector<std::string>> expected;
    // Adds a property to the part and records the items expected for it, so one export covers all
    // the kinds of value. The names must differ, since they are the keys of the map.
    const auto add = [&](const char* name, OwnedValue value, std::vector<std::string> items) {
        model.AddProperty(part, UTF8String(name).ToUTF16(), std::move(value));
        expected[name] = std::move(items);
    };
    // The escape takes exactly four hex digits, so the last 8 is a character of its own.
    add("wide", ValueWString(u"\u00D88"), {"DESCRIPTIVE_REPRESENTATION_ITEM('','\u00D88')"});
    add("narrow", ValueAString("matt"), {"DESCRIPTIVE_REPRESENTATION_ITEM('','matt')"});
    add("boolean", ValueBoolean(false), {"BOOLEAN_REPRESENTATION_ITEM('',.F.)"});
    add("double", ValueDouble(2.5), {"REAL_REPRESENTATION_ITEM('',2.5)"});
    // Too large for 32 bits and written as a real, unlike the int below.
    add("long", ValueLong(5'000'000'000), {"REAL_REPRESENTATION_ITEM('',5000000000.)"});
    add("int", ValueInt(-3), {"INTEGER_REPRESENTATION_ITEM('',-3)"});
    // An unsigned number alone gives no item, yet as the number of a measure it is written, as the
    // mass below shows.
    add("unsigned", ValueUInt(3), {});
    add("nothing", {}, {});
    add("plain measure", Measure(ValueDouble(4)), {"REAL_REPRESENTATION_ITEM('',4.)"});
    add("length", MeasureWithUnit(ValueInt(5), "millimetre"), {"LENGTH_MEASURE(5.) MILLI METRE"});
    add("mass", MeasureWithUnit(ValueUInt(7), "kilogram"), {"MASS_MEASURE(7.) KILO GRAM"});
    // The degree is a unit that gives no item, so the number is dropped with it instead of being
    // written without its unit.
    add("angle", MeasureWithUnit(ValueDouble(90), "degree"), {});
    add("no number", MeasureWithUnit({}, "millimetre"), {});
    // Nested lists are flattened in order and empty values skipped: three entries, one of them a
    // list, come out as two measures.
    add("list",
        ValueSet::Of(MeasureWithUnit(ValueDouble(0.5), "inch"), OwnedValue(),
                     ValueSet::Of(MeasureWithUnit(ValueLong(2), "pound"))),
        {"LENGTH_MEASURE(0.5) inch", "MASS_MEASURE(2.) pound"});

    for (const Protocol protocol : kProtocols) {
        const Exported out = Export(model, Options(protocol));
        // Values that are left out are left out silently.
        EXPECT_THAT(out.warnings, IsEmpty());
        for (const auto& [name, items] : expected) EXPECT_EQ(ItemsOf(out.file, name), items) << name;
        // One property stands for the others here. A depth of 1 shows the two related instances
        // but cuts their own references down to type names.
        EXPECT_EQ(
            out.file.OneUser(out.file.Named("PROPERTY_DEFINITION", "int"), "GENERAL_PROPERTY_ASSOCIATION").Expand(1),
            "GENERAL_PROPERTY_ASSOCIATION('','',GENERAL_PROPERTY('','int',''),"
            "PROPERTY_DEFINITION('int','',PRODUCT_DEFINITION))");
    }
}

TEST(Properties, DescribeTheirOwnerInItsContext) {
    host::Model model;
    host::Part& pin = model.AddPart(u"Pin");
    host::Assembly& top = model.AddAssembly(u"Top");
    model.AddProperty(pin, u"of part", ValueInt(1));
    model.AddProperty(top, u"of assembly", ValueInt(2));
    // The property belongs to this placement of the pin, not to the pin itself. Its owner is
    // therefore the usage occurrence, and its context that of the assembly in which the pin is
    // placed.
    model.AddProperty(top.Place(pin), u"of instance", ValueInt(3));

    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        const auto expectOwner = [&](const std::string& name, const Value& owner, const std::string& component) {
            const Value definition = file.Named("PROPERTY_DEFINITION", name);
            EXPECT_EQ(definition[2], owner) << name;
            EXPECT_EQ(RepresentationOf(file, definition)[2], ContextOf(file, component)) << name;
        };
        expectOwner("of part", file.Named("PRODUCT_DEFINITION", "Pin"), "Pin");
        expectOwner("of assembly", file.Named("PRODUCT_DEFINITION", "Top"), "Top");
        expectOwner("of instance", file.One("NEXT_ASSEMBLY_USAGE_OCCURRENCE"), "Top");
    }
}

TEST(Properties, RelateASetToThoseMembersThatAreProperties) {
    host::Model model;
    model.AddValue(PropertySingle(u"Colour", ValueAString("red")), "colour");
    model.AddValue(ValueInt(1), "bare value");
    model.AddValue(PropertySet(u"Listless"), "listless");
    model.AddValue(PropertySet(u"Finish", {"colour"}), "finish");
    // The list mixes two sets, a property, a value that is no property and an id that matches
    // nothing. The last two give no membership.
    model.AddPart(u"Plate").properties = {
        "unknown", model.AddValue(PropertySet(u"All", {"finish", "bare value", "unknown", "listless", "colour"}))};

    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        // Colour is reached twice, directly and through Finish, and both memberships are kept.
        EXPECT_THAT(Memberships(file), UnorderedElementsAre("All>Finish", "Finish>Colour", "All>Colour"));
        // A set created without members is still written as a property of the part, but no
        // relationship ties it to All.
        EXPECT_EQ(file.Named("PROPERTY_DEFINITION", "Listless")[2], file.One("PRODUCT_DEFINITION"));
    }
}

TEST(Properties, EndAtASetThatContainsItself) {
    host::Model model;
    model.AddValue(PropertySingle(u"Count", ValueInt(1)), "count");
    model.AddValue(PropertySet(u"Inner", {"outer", "inner", "count"}), "inner");
    // Outer lists itself and Inner, and Inner lists both again. Members that lead back to a set on
    // the way down are skipped, without which the descent would not end; Outer>Inner and
    // Inner>Count remain.
    model.AddPart(u"Plate").properties = {model.AddValue(PropertySet(u"Outer", {"outer", "inner"}), "outer")};
    EXPECT_THAT(Memberships(Export(model).file), UnorderedElementsAre("Outer>Inner", "Inner>Count"));
}

TEST(Materials, NameTheMaterialAndItsDensity) {
    host::Model model;
    host::Assembly& top = model.AddAssembly(u"Top");
    host::Part& plate = model.AddPart(u"Plate");
    plate.SetMaterial(u"Steel", 7850);
    top.Place(plate);
    // Neither this part nor the assembly has a material, so the loop below must find the
    // definitions of Plate alone.
    top.Place(model.AddPart(u"Without material"));

    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        std::vector<std::string> properties;
        for (const Value& definition : file.AllNamed("PROPERTY_DEFINITION", "material property")) {
            const Value representation = RepresentationOf(file, definition);
            EXPECT_EQ(definition[2], file.Named("PRODUCT_DEFINITION", "Plate"));
            EXPECT_EQ(representation[2], ContextOf(file, "Plate"));
            properties.push_back(definition[1].Text() + ", " + representation[0].Text() + ", " +
                                 representation[1][0].Expand(0));
        }
        // A material gives two definitions, first its name and then its density, each with a
        // representation of its own.
        EXPECT_THAT(properties,
                    ElementsAre("material name, material name, DESCRIPTIVE_REPRESENTATION_ITEM('Steel','Steel')",
                                "density of part, density, MEASURE_REPRESENTATION_ITEM('density measure',"
                                "POSITIVE_RATIO_MEASURE(7850.),DERIVED_UNIT)"));
    }
}

TEST(Materials, ReadTheUnitOfADensity) {
    // The expected text joins unit and exponent for each element: g/cm^3 gives "gram^1. " and
    // "CENTI METRE^-3. ". An unknown mass such as stone is left out, an unknown volume such as ml
    // falls back to cubic centimetres, and a text without a volume, such as kg, loses its mass as
    // well.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"kg/m^3", "KILO GRAM^1. METRE^-3. "},   {u"g/cm^3", "gram^1. CENTI METRE^-3. "},
        {u"t/mm^3", "tonne^1. MILLI METRE^-3. "}, {u"lb/in^3", "pound^1. inch^-3. "},
        {u"slug/ft^3", "slug^1. foot^-3. "},      {u"oz/yd^3", "ounce^1. yard^-3. "},
        {u"mg/mil^3", "milligram^1. mil^-3. "},   {u"stone/m^3", "METRE^-3. "},
        {u"g/ml", "gram^1. CENTI METRE^-3. "},    {u"kg", "CENTI METRE^-3. "},
    };
    for (const auto& [text, expected] : cases) {
        host::Model model;
        model.AddPart(u"Plate").SetMaterial(u"Steel", 1, text);
        std::string elements;
        for (const Value& element : Export(model).file.One("DERIVED_UNIT")[0].Items()) {
            elements += UnitName(element[0]) + "^" + element[1].Expand() + " ";
        }
        EXPECT_EQ(elements, expected);
    }
}

TEST(Materials, InventNoDensity) {
    host::Model model;
    model.AddPart(u"Plate").SetMaterial(u"Oak");
    const StepFile file = Export(model).file;
    EXPECT_EQ(file.Named("REPRESENTATION", "material name")[1][0][1].Text(), "Oak");
    // The density representation is written even so, but it holds no item, so a reader finds no
    // made-up number such as 0.
    EXPECT_THAT(file.Named("REPRESENTATION", "density")[1].Items(), IsEmpty());
}

}  // namespace
