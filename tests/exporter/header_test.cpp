/*
 * Checks the header section of exported files: the schema and description for the protocols, the
 * source that wins for the names, and the encoding of unusual letters. The tests export a model
 * and read FILE_SCHEMA, FILE_DESCRIPTION and FILE_NAME back by the position of their attributes,
 * so the indexes follow the order of the attributes in the STEP header.
 */
#include <gmock/gmock.h>

#include "tests/support/export.h"
#include "tests/support/output.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Puts the owner's name into the texts, so a test can tell from a header which source a value came
// from.
host::FileProperties PropertiesOf(const std::u16string& owner) {
    host::FileProperties properties;
    properties.author = owner + u" author";
    properties.organization = owner + u" organization";
    properties.authorization = owner + u" authorization";
    properties.originatingSystem = owner + u" system";
    properties.description = owner + u" description";
    return properties;
}

TEST(Header, NamesTheSchemaAndThePracticeOfEachProtocol) {
    const std::string practice =
        "CAx-IF Rec.Pracs.---Representation and Presentation of Product Manufacturing Information "
        "(PMI)---4.0---2014-10-13";
    const struct {
        int code;
        std::string schema;
        std::vector<std::string> description;
    } cases[] = {
        {0, "CONFIG_CONTROL_DESIGN", {""}},
        {1, "CONFIG_CONTROL_DESIGN", {""}},
        {2, "AUTOMOTIVE_DESIGN { 1 0 10303 214 3 1 1 }", {""}},
        {3, "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 2 1 4 }", {"", practice}},
        {4, "CONFIG_CONTROL_DESIGN", {""}},
    };
    // An empty model is enough, as the header depends here on the protocol alone. Codes 0, 1 and 4
    // share a schema.
    for (const auto& expected : cases) {
        const StepFile file = Export(host::Model(), Options(static_cast<Protocol>(expected.code))).file;
        EXPECT_THAT(file.Header("FILE_SCHEMA")[0].Texts(), ElementsAre(expected.schema));
        EXPECT_THAT(file.Header("FILE_DESCRIPTION")[0].Texts(), ElementsAreArray(expected.description));
        EXPECT_EQ(file.Header("FILE_NAME")[5].Text(), "Corvane v1.0.0");
    }
}

TEST(Header, TakesOptionsThenTheFilesPropertiesThenTheFirstComponents) {
    host::Model model;
    // Has no properties, so the search must pass over it to the part after it.
    model.AddPart(u"Bare");
    model.AddPart(u"First").fileProperties = PropertiesOf(u"first");
    model.AddPart(u"Second").fileProperties = PropertiesOf(u"second");
    Options options;
    options.SetOrganizaton(u"option organization");
    options.SetWantNullStyle(false);
    // The first pass sees properties on parts alone and expects those of "first". Its last
    // statement gives the file properties of its own, which the second pass must prefer. The
    // organization comes from the options both times.
    for (const std::string owner : {"first", "file"}) {
        const StepFile file = Export(model, options).file;
        const Value name = file.Header("FILE_NAME");
        EXPECT_THAT(name[2].Texts(), ElementsAre(owner + " author"));
        EXPECT_THAT(name[3].Texts(), ElementsAre("option organization"));
        EXPECT_EQ(name[5].Text(), owner + " system");
        EXPECT_EQ(name[6].Text(), owner + " authorization");
        EXPECT_THAT(file.Header("FILE_DESCRIPTION")[0].Texts(),
                    ElementsAre(owner + " description", "WantNullStyle is turned off"));
        model.File().fileProperties = PropertiesOf(u"file");
    }
}

TEST(Header, CarriesAnyLettersInItsTextsAndInThePath) {
    const std::filesystem::path path = OutputPath("-Größe '図' 😀.stp");
    Options options;
    // Apostrophes, backslashes, line breaks and letters beyond ASCII can't stand as they are in a
    // STEP string, so they must survive both encoding and decoding.
    options.SetAuthor(u"O'Neil \\ Müller\r\n図面 😀");
    corvane::STEPConsumer consumer(ConsumerPath(path), &options);
    host::Model().Stream(consumer);

    const Value name = StepFile(path).Header("FILE_NAME");
    // FILE_NAME holds the last component of the path, without its directories.
    EXPECT_EQ(name[0].Text(), ConsumerPath(path.filename()).ToUTF8().Str());
    EXPECT_THAT(name[0].Text(), testing::EndsWith("-Größe '図' 😀.stp"));
    EXPECT_THAT(name[2].Texts(), ElementsAre("O'Neil \\ Müller\r\n図面 😀"));
}

}  // namespace
