// Turns bytes into a stream of calls on a STEPConsumer under any setting of its options, and holds the file that
// comes out against the tests' reader.
// A stream may be in any order, repeat ids or name ones that don't exist, form cycles, carry numbers that are not
// finite, and make getters fail or answer null. What must not happen: a crash, a hang, a leak, undefined behaviour,
// an exception that reaches the host, or a file that is not well formed.
//
// With STREAM_FUZZER_PRINT set, each input is printed as the calls that it makes, in the text of script::Parse.
// With STREAM_FUZZER_KEEP set to a folder, the file of each input is kept there, to be held against the schemas.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/step_file.h"
#include "tests/support/stream_objects.h"
#include "tests/support/stream_script.h"

namespace {

using namespace support::script;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;

// Few ids, so that a stream often names what it made, and often something else.
constexpr std::array<const char*, 8> kIds = {"", "a", "b", "c", "d", "e", "f", "g"};
// Ids again and texts; a reference may also name any getter that a call can make fail.
constexpr std::array<const char*, 7> kRefs = {"", "a", "b", "c", "d", "x'\\", "\xC3\xA9\xFF"};
// Texts for the header's options: plain, quoted, escaped, non-Latin and a lone surrogate.
constexpr std::array<const char16_t*, 4> kTexts = {u"Shop", u"'it''s' \\ x", u"\u56F3 \U0001F600", u"\xD800z"};
constexpr std::array<const char*, 12> kHoles = {"lump", "shell", "face",   "surface", "loop", "coedge",
                                                "edge", "curve", "vertex", "wire",    "top",  "a"};
constexpr std::array<double, 14> kNumbers = {
    0,        1,         -1, 10, 0.5, 3, -7.25, 1e-300, 1e300, 4.9e-324, std::numeric_limits<double>::quiet_NaN(),
    HUGE_VAL, -HUGE_VAL, 2.5};

template <std::size_t N>
std::string Pick(FuzzedDataProvider& bytes, const std::array<const char*, N>& pool) {
    return pool[bytes.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

template <std::size_t N>
std::vector<std::string> PickList(FuzzedDataProvider& bytes, const std::array<const char*, N>& pool) {
    std::vector<std::string> items(bytes.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (std::string& item : items) item = Pick(bytes, pool);
    return items;
}

std::string PickRef(FuzzedDataProvider& bytes) {
    const std::span<const std::string_view> getters = Getters();
    const auto choice = bytes.ConsumeIntegralInRange<std::size_t>(0, kRefs.size() + getters.size() - 1);
    return choice < kRefs.size() ? kRefs[choice] : std::string(getters[choice - kRefs.size()]);
}

double PickNumber(FuzzedDataProvider& bytes) {
    const auto choice = bytes.ConsumeIntegralInRange<std::size_t>(0, kNumbers.size());
    return choice < kNumbers.size() ? kNumbers[choice] : bytes.ConsumeFloatingPoint<double>();
}

Call PickCall(FuzzedDataProvider& bytes) {
    Call call;
    call.op = static_cast<Op>(bytes.ConsumeIntegralInRange<int>(0, static_cast<int>(Op::kPMI)));
    const auto fields = bytes.ConsumeIntegral<std::uint8_t>();
    call.id = Pick(bytes, kIds);
    if (fields & 1U) call.ref = PickRef(bytes);
    if (fields & 2U) call.ids = PickList(bytes, kIds);
    if (fields & 4U) call.path = call.op == Op::kBody ? PickList(bytes, kHoles) : PickList(bytes, kIds);
    if (fields & 8U) call.props = PickList(bytes, kIds);
    if (fields & 16U) {
        call.nums.resize(bytes.ConsumeIntegralInRange<std::size_t>(0, 16));
        for (double& number : call.nums) number = PickNumber(bytes);
    }
    if (fields & 32U) {
        call.ints.resize(bytes.ConsumeIntegralInRange<std::size_t>(0, 12));
        for (std::uint32_t& value : call.ints) value = bytes.ConsumeIntegralInRange<std::uint32_t>(0, 20);
    }
    if (fields & 64U) call.kind = bytes.ConsumeIntegral<std::uint16_t>();
    if (fields & 128U) call.flags = bytes.ConsumeIntegral<std::uint16_t>();
    return call;
}

Settings PickSettings(FuzzedDataProvider& bytes) {
    Settings settings;
    const auto bits = bytes.ConsumeIntegral<std::uint16_t>();
    settings.protocol = static_cast<Protocol>(bytes.ConsumeIntegralInRange<int>(0, 4));
    settings.compressed = bits & 1U;
    settings.layers = !(bits & 2U);
    settings.semanticPMI = !(bits & 4U);
    settings.nullStyle = !(bits & 8U);
    settings.bodyOverrides = bits & 16U;
    settings.persistentIds = bits & 32U;
    settings.presentation = (bits >> 6U) & 3U;
    if (bits & 256U) settings.tolerance = PickNumber(bytes);
    settings.curveConversion = !(bits & 512U);
    settings.splitPeriodic = bits & 1024U;
    settings.asksServices = bits & 2048U;
    if (bits & 4096U) {
        settings.geometricSets = bytes.ConsumeIntegralInRange<std::int32_t>(0, 4);
        settings.keepNesting = bytes.ConsumeBool();
    }
    if (bits & 8192U) settings.flattenContainers = bytes.ConsumeBool();
    if (bits & 16384U) settings.unitScale = bytes.ConsumeIntegralInRange<std::uint32_t>(0, 255);
    if (bits & 32768U) settings.texts = kTexts[bytes.ConsumeIntegralInRange<std::size_t>(0, kTexts.size() - 1)];
    return settings;
}

[[noreturn]] void Fail(const std::string& what, const Calls& calls) {
    std::fprintf(stderr, "%s\nCalls: %s\n", what.c_str(), ToText(calls).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const Settings settings = PickSettings(bytes);
    Calls calls;
    // Most streams begin as a host begins them, and half of those within a root file that lists every id, which the
    // consumer needs to write the structure and the presentation. The rest may never begin, or begin later.
    const auto frame = bytes.ConsumeIntegral<std::uint8_t>();
    const bool framed = frame >= 128;
    if (frame >= 32) calls.push_back({.op = Op::kBegin, .flags = 3});
    if (framed) {
        calls.push_back({.op = Op::kFile, .id = "root", .ids = {kIds.begin() + 1, kIds.end()}, .kind = 15, .flags = 1});
    }
    while (bytes.remaining_bytes() > 0 && calls.size() < 64) calls.push_back(PickCall(bytes));
    if (framed) calls.push_back({.op = Op::kEnd, .id = "root"});
    if (std::getenv("STREAM_FUZZER_PRINT") != nullptr) std::printf("%s\n", ToText(calls).c_str());

    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("stream-fuzzer-" + std::to_string(getpid()) + ".stp");
    std::filesystem::remove(path);
    try {
        Play(calls, settings, path.string());
    } catch (const std::exception& error) {
        Fail(std::string("The consumer threw: ") + error.what(), calls);
    }
    if (!std::filesystem::exists(path)) return 0;
    try {
        const support::StepFile file(path);
        if (HoldsItself(file)) throw std::runtime_error("An assembly contains itself");
    } catch (const std::exception& error) {
        Fail(std::string("The file is not well formed: ") + error.what(), calls);
    }
    if (const char* folder = std::getenv("STREAM_FUZZER_KEEP")) {
        static int kept = 0;
        const std::string name = std::to_string(getpid()) + "-" + std::to_string(++kept);
        std::filesystem::copy_file(path,
                                   std::filesystem::path(folder) / (name + (settings.compressed ? ".stpz" : ".stp")));
        std::ofstream(std::filesystem::path(folder) / (name + ".calls")) << ToText(calls) << '\n';
    }
    std::filesystem::remove(path);
    return 0;
}
