#pragma once

#include "corvane/codes.h"
#include "corvane/export.h"
#include "corvane/interface.h"
#include "corvane/strings.h"

namespace corvane {

/// A piece of geometry or topology. It is owned by the object that hands it out and lives as long as that object.
/// A getter that answers a `DataReturnCodeEnum` has written its out-parameters only when it succeeded.
class CORVANE_API IBaseData {
public:
    virtual ~IBaseData();

    /// The sub-entity id, unique within the object, by which styles, persistent ids and PMI name this piece.
    virtual DataReturnCodeEnum DataId(UTF8String& /*id*/) const { return DataReturnCodeEnum::kFailure; }

protected:
    CORVANE_COPYABLE_INTERFACE(IBaseData);
};

}  // namespace corvane
