#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "corvane/export.h"
#include "corvane/strings.h"

namespace corvane {

/// A problem met during a translation. It is never thrown: it reaches the host inside an ExceptionEvent.
class CORVANE_API Exception {
public:
    enum class ReporterEnum { kUnknown = 0, kProducer = 1, kFramework = 2, kConsumer = 3 };

    virtual ~Exception();

    /// The problem in words for the user.
    virtual UTF8String Message() const = 0;

    ReporterEnum Reporter() const { return reporter; }
    void SetReporter(ReporterEnum value) { reporter = value; }

protected:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

private:
    ReporterEnum reporter = ReporterEnum::kUnknown;
};

class CORVANE_API GeneralException final : public Exception {
public:
    explicit GeneralException(UTF8String message) : message(std::move(message)) {}

    UTF8String Message() const override;

private:
    UTF8String message;
};

/// A file could not be written.
class CORVANE_API FileException final : public Exception {
public:
    explicit FileException(UTF16String fileName, int errorCode = 0)
        : fileName(std::move(fileName)), errorCode(errorCode) {}

    UTF8String Message() const override;

    const UTF16String& FileName() const { return fileName; }
    int ErrorCode() const { return errorCode; }

private:
    UTF16String fileName;
    int errorCode;
};

enum class EventTypeEnum { kException = 0 };

class CORVANE_API Event {
public:
    virtual ~Event();

    virtual EventTypeEnum Type() const = 0;
};

/// Carries an exception, which it owns.
class CORVANE_API ExceptionEvent final : public Event {
public:
    template <std::derived_from<corvane::Exception> Kind>
    explicit ExceptionEvent(Kind exception) : exception(std::make_unique<Kind>(std::move(exception))) {}

    EventTypeEnum Type() const override;

    const corvane::Exception& Exception() const { return *exception; }

private:
    std::unique_ptr<const corvane::Exception> exception;
};

class CORVANE_API EventListener {
public:
    virtual ~EventListener();

    /// The event is valid during the call alone. A listener must not add or remove listeners from here.
    virtual void OnEvent(const Event& event) = 0;
};

/// Carries events from a plug-in to the host's listeners.
class CORVANE_API EventManager {
public:
    /// The listener is borrowed: it must be removed, or outlive the last event.
    void AddListener(EventListener& listener);
    void RemoveListener(EventListener& listener);

    /// Calls every listener, in the order in which they were added, before it returns.
    void PostEvent(const Event& event) const;

private:
    std::vector<EventListener*> listeners;
};

}  // namespace corvane
