#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "corvane/consumer.h"
#include "host/object.h"

namespace host {

enum class StreamMode {
    /// The consumer sees the model's own objects.
    kInPlace,
    /// The consumer sees a copy on the heap that is destroyed as soon as Consume returns, unless the consumer retains
    /// it. A sanitizer then catches a consumer that holds on to an object.
    kDestroyEach,
};

/// Hands single objects to a consumer, without the extension data that it doesn't support. It must outlive the
/// consumer's EndProcess, since it owns the copies that the consumer retains.
class Handover {
public:
    Handover(corvane::IConsumer& consumer, StreamMode mode) : consumer(consumer), mode(mode) {
        if (!IsSpecified(consumer.SupportedExtensions(supported))) supported.Clear();
    }

    /// Calls `stream` between BeginProcess and EndProcess. An exception passes on, but only after the process has been
    /// ended, while the copies that the consumer retained are still alive.
    template <class Function>
    void RunProcess(const corvane::EventManager* events, const corvane::IUniverse& universe, Function stream) {
        consumer.BeginProcess(events, &universe, nullptr);
        try {
            stream();
        } catch (...) {
            consumer.EndProcess();
            throw;
        }
        consumer.EndProcess();
    }

    template <class T>
    void Give(T& object) {
        if (mode == StreamMode::kInPlace && !HasUnsupportedData(object)) {
            consumer.Consume(&object);
            return;
        }
        auto copy = std::make_unique<T>(object);
        std::erase_if(copy->extensionData, [&](const auto& entry) { return !supported.Contains(entry.first); });
        if (consumer.Consume(copy.get()) == corvane::IConsumer::ConsumptionReturnTypeEnum::kRetained) {
            retained.push_back(std::move(copy));
        }
    }

    void End(const UTF8String& containerId) const { consumer.EndContainerObjectConsume(containerId); }

private:
    bool HasUnsupportedData(const ObjectFields& object) const {
        return std::any_of(object.extensionData.begin(), object.extensionData.end(),
                           [&](const auto& entry) { return !supported.Contains(entry.first); });
    }

    corvane::IConsumer& consumer;
    StreamMode mode;
    IdSet supported;
    std::vector<std::unique_ptr<corvane::IObject>> retained;
};

}  // namespace host
