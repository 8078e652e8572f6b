#pragma once

#include <memory>

#include "corvane/export.h"
#include "corvane/interface.h"
#include "corvane/strings.h"

namespace corvane {

class BaseExtensionData;

/// Extension data as an object hands it out. Copies share the data and keep it alive beyond the object.
struct ExtensionDataContent {
    UTF8String typeId;
    std::shared_ptr<const BaseExtensionData> data;
};

/// Data that an extension attaches to an object, such as PMI or a physical material.
class CORVANE_API BaseExtensionData {
public:
    virtual ~BaseExtensionData();

    /// Takes over the content's data. False, and nothing changes, when the content holds no data of this type.
    virtual bool Init(const ExtensionDataContent& content) = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(BaseExtensionData);
};

}  // namespace corvane
