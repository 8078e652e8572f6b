#include "consumer/file_properties_snapshot.h"

#include <ctime>

namespace corvane {
namespace {

bool IsLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Whether each field lies within its calendar range, as the file's date and time entities require: a month of the
/// year, a day of that month, and a time of day (with a leap second).
bool IsCalendarMoment(const std::tm& time) {
    constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr long long kFirstYear = 1900;
    constexpr int kFebruary = 1;
    if (time.tm_mon < 0 || time.tm_mon > 11) return false;
    const bool leapDay = time.tm_mon == kFebruary && IsLeapYear(kFirstYear + time.tm_year);
    const int days = kDaysInMonth[time.tm_mon] + (leapDay ? 1 : 0);
    return time.tm_mday >= 1 && time.tm_mday <= days && time.tm_hour >= 0 && time.tm_hour < 24 && time.tm_min >= 0 &&
           time.tm_min < 60 && time.tm_sec >= 0 && time.tm_sec <= 60;
}

}  // namespace

std::unique_ptr<StepConsumerFilePropertyHelper> StepConsumerFilePropertyHelper::CreateCopy(
    const FileProperties* source) {
    if (source == nullptr) return nullptr;
    auto copy = std::make_unique<StepConsumerFilePropertyHelper>();
    source->Author(copy->author);
    source->Organization(copy->organization);
    source->Authorization(copy->authorization);
    source->OriginatingSystem(copy->originatingSystem);
    source->Description(copy->description);
    source->VersionId(copy->versionId);
    source->ProductId(copy->productId);
    copy->timeStampGiven = IsSpecified(source->TimeStamp(copy->timeStamp));
    return copy;
}

IsValueSpecifiedEnum StepConsumerFilePropertyHelper::TimeStamp(Time& time) const {
    std::tm calendar = timeStamp.Value();  // A copy, because mktime normalises its argument.
    if (!IsCalendarMoment(calendar) || std::mktime(&calendar) == -1) return IsValueSpecifiedEnum::kUnspecified;
    time = timeStamp;
    return IsValueSpecifiedEnum::kSpecified;
}

bool StepConsumerFilePropertyHelper::RefusedTimeStamp() const {
    Time unused;
    return timeStampGiven && !IsSpecified(TimeStamp(unused));
}

IsValueSpecifiedEnum StepConsumerFilePropertyHelper::Get(const UTF16String& copy, UTF16String& out) {
    if (copy.IsEmpty()) return IsValueSpecifiedEnum::kUnspecified;
    out = copy;
    return IsValueSpecifiedEnum::kSpecified;
}

}  // namespace corvane
