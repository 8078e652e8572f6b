#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/values.h"
#include "host/body.h"
#include "host/curves.h"
#include "host/mesh.h"
#include "host/object.h"
#include "host/presentation.h"
#include "tests/support/stream_script.h"

// The objects that a script's calls describe, made from the fields as stream_script.h lists them.
namespace support::script {

/// The numbers of a call, with a default for each that it lacks.
class Numbers {
public:
    explicit Numbers(const std::vector<double>& nums) : nums(nums) {}

    double At(std::size_t index, double fallback) const { return index < nums.size() ? nums[index] : fallback; }
    corvane::Position PositionAt(std::size_t index, corvane::Position fallback = {}) const {
        return {At(index, fallback.x), At(index + 1, fallback.y), At(index + 2, fallback.z)};
    }
    corvane::Vector VectorAt(std::size_t index, corvane::Vector fallback) const {
        return {At(index, fallback.x), At(index + 1, fallback.y), At(index + 2, fallback.z)};
    }
    std::vector<corvane::Position> Positions(std::size_t from = 0) const {
        std::vector<corvane::Position> positions;
        for (std::size_t i = from; i + 2 < nums.size(); i += 3) positions.push_back(PositionAt(i));
        return positions;
    }
    std::size_t Size() const { return nums.size(); }

private:
    const std::vector<double>& nums;
};

/// Each byte becomes a code unit, and 0xFF a lone surrogate, so that names carry what no valid text holds.
corvane::UTF16String Wide(const std::string& text);
corvane::IdSet Ids(const std::vector<std::string>& ids);
/// None for the code 0; otherwise the unit with the code one less.
std::optional<corvane::UnitTypeEnum> Unit(std::uint32_t code);
/// Rows of the affine part, the translation, then the scaling; three numbers or fewer are a translation.
corvane::Matrix3d Rows(const Numbers& nums);
/// The getter of that name, or none.
std::string_view Getter(const std::string& name);
/// Every getter that a call may make fail.
std::span<const std::string_view> Getters();

/// Each of these makes the getter fail in every piece that it makes.
host::Body MakeBody(const Call& call, std::string_view getter);
host::AnyCurve MakeCurveData(std::uint32_t kind, const Numbers& nums, const std::vector<std::uint32_t>& ints,
                             std::string_view getter);

host::Mesh MakeMesh(const Call& call);
host::Style MakeStyle(const Call& call);
host::Camera MakeCamera(const Call& call);
corvane::OwnedValue MakeValue(const Call& call);
/// Adds to the holder the PMI object of a kPMI call.
void AddPMIObject(host::ObjectFields& holder, const Call& call);

}  // namespace support::script
