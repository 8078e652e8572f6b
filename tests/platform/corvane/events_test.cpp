/*
 * Posts two exception events through one EventManager and removes a listener between them. Each
 * Log keeps the text of what it hears, so the two lists show who was still listening.
 */
#include "corvane/events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::ElementsAre;

struct Log : EventListener {
    void OnEvent(const Event& event) override {
        // The cast to a reference throws on an event of another kind, so an unexpected event fails
        // the test instead of passing unseen.
        const Exception& exception = dynamic_cast<const ExceptionEvent&>(event).Exception();
        const auto* file = dynamic_cast<const FileException*>(&exception);
        lines.push_back(file != nullptr ? "file " + file->FileName().ToUTF8().Str() : exception.Message().Str());
    }

    std::vector<std::string> lines;
};

TEST(Events, ReachEachListenerUntilItIsRemoved) {
    Log leaving;
    Log staying;
    EventManager manager;
    manager.AddListener(leaving);
    manager.AddListener(staying);
    manager.PostEvent(ExceptionEvent(GeneralException("warning")));
    manager.RemoveListener(leaving);
    manager.PostEvent(ExceptionEvent(FileException(u"a.stp")));

    EXPECT_THAT(leaving.lines, ElementsAre("warning"));
    EXPECT_THAT(staying.lines, ElementsAre("warning", "file a.stp"));
}

}  // namespace
}  // namespace corvane
