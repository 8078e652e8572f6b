#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

namespace {

using namespace support;
using script::Settings;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;

/// A stream that a host should not send, and what the file must hold all the same.
struct HostileStream {
    const char* name;
    const char* calls;
    Settings settings;
    /// An entity type and how many of it the file holds.
    const char* type = "PRODUCT";
    std::size_t count = 0;
};

void PrintTo(const HostileStream& stream, std::ostream* out) {
    *out << stream.calls;
}

class HostileStreams : public testing::TestWithParam<HostileStream> {};

TEST_P(HostileStreams, WriteAWellFormedFile) {
    const HostileStream& stream = GetParam();
    const std::filesystem::path path = FaultyOutputPath(stream.settings.compressed ? ".stpz" : ".stp");
    script::Outcome outcome;
    ASSERT_NO_THROW(outcome = script::Play(script::Parse(stream.calls), stream.settings, path.string()));
    const StepFile file(path);
    EXPECT_EQ(file.Count(stream.type), stream.count);
    EXPECT_FALSE(script::HoldsItself(file));
    EXPECT_THAT(outcome.fileErrors, testing::IsEmpty());
}

const HostileStream kStreams[] = {
    // Not hostile: shows that a script plays as a host streams.
    {"ASoundPart",
     "begin flags=3 | file f ids=p kind=15 flags=1 | part p ids=b flags=1 | body b | end p | end f",
     {},
     "ADVANCED_FACE",
     6},
    // An assembly that contains itself sends a reader round for ever, so such an occurrence is left out.
    {"AnInstanceInTheFileThatPlacesItself",
     "begin flags=3 | file root ids=a,b,c,d,e,f,g kind=15 flags=1 | instance b ref=b | end root",
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     0},
    {"AnAssemblyThatPlacesItself",
     "begin flags=3 | file root ids=a kind=15 flags=1 | assembly a ids=i flags=1 | instance i ref=a | end a | end root",
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     0},
    {"AnAssemblyThatPlacesTheOneThatPlacesIt",
     "begin flags=3 | file root ids=a kind=15 flags=1 | assembly a ids=i flags=1 | assembly b ids=j | instance j ref=a "
     "| "
     "end b | instance i ref=b | end a | end root",
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     1},
    {"AnAssemblyStreamedAgainThatPlacesItsParent",
     "begin flags=3 | file root ids=a,b kind=15 flags=1 | assembly a | end a | assembly b ids=j | instance j ref=a | "
     "end b | assembly a ids=i | instance i ref=b | end a | end root",
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     1},
};

INSTANTIATE_TEST_SUITE_P(Calls, HostileStreams, testing::ValuesIn(kStreams),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamScript, ReadsWhatItWrites) {
    const std::string text =
        "begin flags=3 | body b ref=Normal ids=s,,t path=face nums=1,nan,-inf,5e-324 ints=3,0 kind=7 flags=9 | end";
    EXPECT_EQ(script::ToText(script::Parse(text)), text);
    EXPECT_THROW(script::Parse("body b size=3"), std::invalid_argument);
    EXPECT_THROW(script::Parse("bodies b"), std::invalid_argument);
}

}  // namespace
