#pragma once

namespace corvane {

/// The answer of a getter for an optional value. The output means something only with kSpecified.
enum class IsValueSpecifiedEnum { kUnspecified = 0, kSpecified = 1 };

/// The answer of a getter for geometry data. The output means something only with kSuccess.
enum class DataReturnCodeEnum { kSuccess, kFailure, kEmptyRange };

constexpr bool IsSpecified(IsValueSpecifiedEnum code) {
    return code == IsValueSpecifiedEnum::kSpecified;
}
constexpr bool Succeeded(DataReturnCodeEnum code) {
    return code == DataReturnCodeEnum::kSuccess;
}

}  // namespace corvane
