#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "corvane/events.h"
#include "host/model.h"
#include "step_consumer.h"
#include "step_consumer_options.h"
#include "tests/support/step_file.h"

namespace support {

using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;

inline constexpr Protocol kProtocols[] = {Protocol::kAP203e2, Protocol::kAP214, Protocol::kAP242};

/// The default options but for the protocol. Options can't be copied: `auto options = Ap242(); options.Set...`.
struct Options : corvane::STEPConsumerOptions {
    Options(Protocol protocol = Protocol::kAP214, bool semanticPMI = false);
};

inline Options Ap203() {
    return Protocol::kAP203e2;
}
inline Options Ap242() {
    return Protocol::kAP242;
}
inline Options Ap242WithPMI() {
    return {Protocol::kAP242, true};
}

/// An event manager that writes down what is posted to it.
class EventLog : public corvane::EventManager, private corvane::EventListener {
public:
    /// The messages of the general exceptions.
    std::vector<std::string> warnings;
    /// The file names of the file exceptions.
    std::vector<std::string> fileErrors;

    EventLog() { AddListener(*this); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

private:
    void OnEvent(const corvane::Event& event) override;
};

struct Exported {
    StepFile file;
    std::filesystem::path path;
    std::vector<std::string> warnings;
    std::vector<std::string> fileErrors;
};

/// Whether the file is held against the schemas in full, or may lack data.
enum class Input { kSound, kFaulty };

/// Streams the model through a STEPConsumer, destroying each object as soon as it is consumed, and reads the file
/// back. Each export of a test gets a path of its own. Throws when no well-formed file comes out.
Exported Export(const host::Model& model, const corvane::STEPConsumerOptions& options = Options());

/// The same for a model that is faulty on purpose.
Exported ExportFaulty(const host::Model& model, const corvane::STEPConsumerOptions& options = Options());

/// Leaves the calls between BeginProcess and EndProcess to the test. `Give(object)` consumes a copy that is destroyed
/// at once, and `End(id)` ends a container. The model supplies the property values.
Exported ExportByHand(const host::Model& model, const std::function<void(host::Handover&)>& calls,
                      const corvane::STEPConsumerOptions& options = Options(), Input input = Input::kFaulty);

/// A path in the form that a STEPConsumer takes, for a test that drives one itself.
corvane::UTF16String ConsumerPath(const std::filesystem::path& path);

}  // namespace support
