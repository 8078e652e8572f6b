#pragma once

#include <memory>

#include "corvane/components.h"

namespace corvane {

/// A copy of a file's properties. An empty text, and a time stamp that is no moment of the calendar, count as
/// unspecified.
class StepConsumerFilePropertyHelper final : public FileProperties {
public:
    /// Null for a null source.
    static std::unique_ptr<StepConsumerFilePropertyHelper> CreateCopy(const FileProperties* source);

    IsValueSpecifiedEnum Author(UTF16String& text) const override { return Get(author, text); }
    IsValueSpecifiedEnum Organization(UTF16String& text) const override { return Get(organization, text); }
    IsValueSpecifiedEnum Authorization(UTF16String& text) const override { return Get(authorization, text); }
    IsValueSpecifiedEnum OriginatingSystem(UTF16String& text) const override { return Get(originatingSystem, text); }
    IsValueSpecifiedEnum Description(UTF16String& text) const override { return Get(description, text); }
    IsValueSpecifiedEnum VersionId(UTF16String& text) const override { return Get(versionId, text); }
    IsValueSpecifiedEnum ProductId(UTF16String& text) const override { return Get(productId, text); }
    IsValueSpecifiedEnum TimeStamp(Time& time) const override;

    /// Whether the source answered a time stamp that this copy does not, since it is no moment of the calendar.
    bool RefusedTimeStamp() const;

private:
    static IsValueSpecifiedEnum Get(const UTF16String& copy, UTF16String& out);

    UTF16String author;
    UTF16String organization;
    UTF16String authorization;
    UTF16String originatingSystem;
    UTF16String description;
    UTF16String versionId;
    UTF16String productId;
    Time timeStamp;
    bool timeStampGiven = false;
};

}  // namespace corvane
