/*
 * Drives the exporter through its life, from construction over BeginProcess, streaming and
 * EndProcess to destruction, and checks what reaches the disk and the event log. The calls come in
 * the right order, twice, not at all or outside a process, and some exports meet a path that
 * cannot be written or a listener that throws. Results are read back by parsing the file, and two
 * exports are compared by their expanded records. One export may run at a time in a process, so a
 * test that uses two consumers has to end the first before the second can write.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "host/shapes.h"
#include "tests/support/export.h"
#include "tests/support/output.h"

namespace {

using namespace support;
using corvane::STEPConsumer;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

// The callback streams nothing, yet a file that parses must come out, with no records and no
// complaint, for each protocol both plain and zipped.
TEST(Lifecycle, WritesAValidFileEvenOfAnEmptyStreamPlainAndZipped) {
    for (const Protocol protocol : kProtocols) {
        for (const bool zipped : {false, true}) {
            Options options(protocol);
            options.SetWantCompression(zipped);
            const Exported out = ExportByHand(
                host::Model(), [](host::Handover&) {}, options, Input::kSound);
            EXPECT_EQ(out.file.IsZipped(), zipped);
            EXPECT_THAT(out.file.All(), IsEmpty());
            EXPECT_THAT(out.warnings, IsEmpty());
            EXPECT_THAT(out.fileErrors, IsEmpty());
        }
    }
}

TEST(Lifecycle, ZipsTheSameRecordsThatItWritesPlain) {
    host::Model model;
    model.AddPart(u"Block").Add(u"body", host::Box({0, 0, 0}, {3, 2, 1}));
    for (const Protocol protocol : kProtocols) {
        Options options(protocol);
        const StepFile plain = Export(model, options).file;
        options.SetWantCompression(true);
        const StepFile zipped = Export(model, options).file;
        EXPECT_TRUE(zipped.IsZipped());
        // A box has six faces. Counting them makes sure that the comparison below is not one of
        // two empty files.
        EXPECT_EQ(zipped.All("ADVANCED_FACE").size(), 6U);
        EXPECT_EQ(Expand(zipped.All()), Expand(plain.All()));
    }
}

TEST(Lifecycle, WritesOnceWhetherTheProcessIsEndedTwiceOrNever) {
    const fs::path path = OutputPath();
    Options options;
    auto consumer = std::make_unique<STEPConsumer>(ConsumerPath(path), &options);
    consumer->BeginProcess(nullptr, nullptr, nullptr);
    // Beginning a process does not create the file yet.
    EXPECT_FALSE(fs::exists(path));
    consumer->EndProcess();
    // Removing the file proves that it was written, and clears the path so that a second write
    // would show.
    EXPECT_TRUE(fs::remove(path));
    consumer->EndProcess();
    // Neither the second EndProcess nor the destructor may write again once the export is
    // complete.
    consumer.reset();
    EXPECT_FALSE(fs::exists(path));

    // The part is left open: the leak checker sees whether its snapshot goes with the exporter.
    host::Model model;
    consumer = std::make_unique<STEPConsumer>(ConsumerPath(path), &options);
    consumer->BeginProcess(nullptr, nullptr, nullptr);
    consumer->Consume(&model.AddPart(u"Open"));
    // No EndProcess came before this, so the destructor has to complete the file, even with a part
    // still open.
    consumer.reset();
    EXPECT_NO_THROW(StepFile{path});
}

TEST(Lifecycle, IgnoresAStreamOutsideAProcess) {
    const fs::path path = OutputPath();
    host::Model model;
    Options options = Ap242();
    // An author that would show in the header if the stray end of the file object below had any
    // effect.
    options.SetAuthor(u"Set at a file's end");
    STEPConsumer consumer(ConsumerPath(path), &options);
    // Runs once before the process begins and once after it has ended. Each Consume must answer 1,
    // and the container's end must be ignored as well.
    const auto stream = [&] {
        host::Camera camera;
        EXPECT_EQ(static_cast<int>(consumer.Consume(&camera)), 1);
        EXPECT_EQ(static_cast<int>(consumer.Consume(&model.File())), 1);
        EXPECT_EQ(static_cast<int>(consumer.Consume(&model.AddPart(u"Stray"))), 1);
        consumer.EndContainerObjectConsume(model.File().id);
    };
    stream();
    consumer.BeginProcess(nullptr, nullptr, nullptr);
    consumer.EndProcess();
    stream();

    const StepFile file(path);
    EXPECT_THAT(file.All(), IsEmpty());
    // The third field of FILE_NAME lists the authors, and it stays empty although the options name
    // one.
    EXPECT_THAT(file.Header("FILE_NAME")[2].Texts(), ElementsAre(""));
}

TEST(Lifecycle, ASecondBeginProcessCompletesTheFirstExport) {
    const fs::path path = OutputPath();
    Options options = Ap203();
    EventLog events;
    STEPConsumer consumer(ConsumerPath(path), &options);
    consumer.BeginProcess(&events, nullptr, nullptr);
    // Changed while the first export is open, so the two files differ in their schema and show
    // which options each of them took.
    options.SetApplicationProtocal(Protocol::kAP214);
    consumer.BeginProcess(&events, nullptr, nullptr);
    // Both exports write to the same path, so the first file has to be read before EndProcess
    // replaces it.
    EXPECT_THAT(StepFile(path).Header("FILE_SCHEMA")[0].Texts(), ElementsAre("CONFIG_CONTROL_DESIGN"));
    consumer.EndProcess();
    EXPECT_THAT(StepFile(path).Header("FILE_SCHEMA")[0][0].Text(), testing::StartsWith("AUTOMOTIVE_DESIGN"));
    EXPECT_THAT(events.warnings, IsEmpty());
}

TEST(Lifecycle, RefusesASecondConsumerWhileAnExportRuns) {
    const fs::path firstPath = OutputPath("-first.stp");
    const fs::path secondPath = OutputPath("-second.stp");
    host::Model model;
    model.AddPart(u"Part");
    Options options;
    EventLog events;
    STEPConsumer first(ConsumerPath(firstPath), &options);
    first.BeginProcess(&events, nullptr, nullptr);

    STEPConsumer second(ConsumerPath(secondPath), &options);
    // The first export is still open, so this whole stream is refused with one warning and leaves
    // no file.
    model.Stream(second, &events);
    EXPECT_THAT(events.warnings, ElementsAre("Another STEP export is running in this process"));
    EXPECT_FALSE(fs::exists(secondPath));

    // The first export goes on after the refusal and is compared at the end, which shows that the
    // second consumer did not disturb it.
    host::Handover handover(first, host::StreamMode::kInPlace);
    model.StreamObjects(handover);
    first.EndProcess();
    model.Stream(second, &events);
    // Still the one warning from before: once the first has ended, the same consumer object can
    // export after all.
    EXPECT_EQ(events.warnings.size(), 1U);
    EXPECT_EQ(Expand(StepFile(firstPath).All()), Expand(StepFile(secondPath).All()));
}

TEST(Lifecycle, PostsAFileThatCannotBeOpenedOrFilled) {
    // The parent directory does not exist, so the file cannot be opened.
    std::vector<fs::path> paths{ScratchPath("-missing") / "out.stp"};
    // This device opens but fails each write as if the disk were full, which reaches the errors
    // that come after opening. Not every system has it.
    if (fs::exists("/dev/full")) paths.emplace_back("/dev/full");
    for (const fs::path& path : paths) {
        for (const bool zipped : {false, true}) {
            Options options;
            options.SetWantCompression(zipped);
            EventLog events;
            STEPConsumer consumer(ConsumerPath(path), &options);
            host::Model().Stream(consumer, &events);
            EXPECT_THAT(events.fileErrors, ElementsAre(ConsumerPath(path).ToUTF8().Str()));
            // Without an event manager there is nowhere to post the error, and it must not turn
            // into an exception.
            EXPECT_NO_THROW(host::Model().Stream(consumer, nullptr));
        }
    }
}

// The missing directory causes a file error, and posting it is what calls the listener. Its
// exception must stop inside the exporter and not reach the host.
TEST(Lifecycle, AListenerThatThrowsDoesNotEscapeTheExporter) {
    struct Thrower : corvane::EventListener {
        void OnEvent(const corvane::Event& /*event*/) override { throw std::runtime_error("listener"); }
    } thrower;
    corvane::EventManager events;
    events.AddListener(thrower);
    Options options;
    STEPConsumer consumer(ConsumerPath(ScratchPath("-missing") / "out.stp"), &options);
    EXPECT_NO_THROW(host::Model().Stream(consumer, &events));
}

TEST(Lifecycle, PostsAnExceptionWhileTheFileIsCompletedAsAFileError) {
    // Two active views of one component make a warning while the views are written, and the listener throws at it.
    struct ThrowingAtWarnings : corvane::EventListener {
        // Lets file errors pass and throws at any other exception event. Throwing at both would
        // also strike the report that this test waits for.
        void OnEvent(const corvane::Event& event) override {
            const auto& exception = dynamic_cast<const corvane::ExceptionEvent&>(event).Exception();
            if (!dynamic_cast<const corvane::FileException*>(&exception)) throw std::runtime_error("listener");
        }
    } thrower;
    EventLog events;
    events.AddListener(thrower);
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    // Both views belong to the same part and are active, which is what brings about the warning.
    for (const char16_t* name : {u"First", u"Second"}) model.AddView(part, name).active = true;
    const fs::path path = ScratchPath();
    Options options = Ap242();
    STEPConsumer consumer(ConsumerPath(path), &options);
    EXPECT_NO_THROW(model.Stream(consumer, &events));
    EXPECT_THAT(events.warnings, ElementsAre(testing::StartsWith("multiple active views")));
    // The listener's exception ends up as a file error that names the output path, so the host
    // learns that the export failed.
    EXPECT_THAT(events.fileErrors, ElementsAre(ConsumerPath(path).ToUTF8().Str()));
}

}  // namespace
