#include "corvane/events.h"

namespace corvane {

Exception::~Exception() = default;
Event::~Event() = default;
EventListener::~EventListener() = default;

UTF8String GeneralException::Message() const {
    return message;
}

UTF8String FileException::Message() const {
    return "Could not write the file " + fileName.ToUTF8().Str();
}

EventTypeEnum ExceptionEvent::Type() const {
    return EventTypeEnum::kException;
}

void EventManager::AddListener(EventListener& listener) {
    listeners.push_back(&listener);
}

void EventManager::RemoveListener(EventListener& listener) {
    std::erase(listeners, &listener);
}

void EventManager::PostEvent(const Event& event) const {
    for (EventListener* listener : listeners) listener->OnEvent(event);
}

}  // namespace corvane
