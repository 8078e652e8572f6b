#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/base_data.h"
#include "corvane/vectors.h"

namespace host {

using corvane::DataReturnCodeEnum;
using corvane::Interval;
using corvane::Position;
using corvane::UTF8String;
using corvane::Vector;

/// The base of every curve, surface and piece of topology.
template <typename Interface>
class Data : public Interface {
public:
    /// The sub-entity id; empty for none.
    UTF8String id;
    /// To play a faulty source: the name of one getter that answers `kFailure`, such as "Normal".
    std::string_view failingGetter;

    DataReturnCodeEnum DataId(UTF8String& out) const override {
        return id.IsEmpty() ? DataReturnCodeEnum::kFailure : Give(__func__, id, out);
    }

protected:
    template <typename Value, typename Out>
    DataReturnCodeEnum Give(std::string_view getter, const Value& value, Out& out) const {
        if (getter == failingGetter) return DataReturnCodeEnum::kFailure;
        out = value;
        return DataReturnCodeEnum::kSuccess;
    }
    template <typename Value>
    DataReturnCodeEnum Give(std::string_view getter, const std::optional<Value>& value, Value& out) const {
        return value ? Give(getter, *value, out) : DataReturnCodeEnum::kFailure;
    }
    template <typename Item>
    DataReturnCodeEnum GiveCount(std::string_view getter, const std::vector<Item>& items, int& out) const {
        return Give(getter, static_cast<int>(items.size()), out);
    }
    template <typename Item, typename Out>
    DataReturnCodeEnum GiveAt(std::string_view getter, const std::vector<Item>& items, int index, Out& out) const {
        const Item* item = At(items, index);
        return item ? Give(getter, *item, out) : DataReturnCodeEnum::kFailure;
    }

    /// Null for an index out of range.
    template <typename Item>
    static const Item* At(const std::vector<Item>& items, int index) {
        const auto position = static_cast<std::size_t>(index);
        return position < items.size() ? &items[position] : nullptr;
    }
};

/// Holds data of any kind, or none. It is made from a plain value, and its copies share that value.
template <typename Interface>
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    template <std::derived_from<Interface> Kind>
    Any(Kind value) : data(std::make_shared<const Kind>(std::move(value))) {}

    const Interface* Get() const { return data.get(); }

private:
    std::shared_ptr<const Interface> data;
};

}  // namespace host
