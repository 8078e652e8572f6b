#pragma once

#include <concepts>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corvane/codes.h"
#include "corvane/extension_data.h"
#include "corvane/pmi_base.h"

namespace corvane::PMI3DAExtensionData {

/// The PMI objects that an object of the stream carries. Copies share the objects.
class CORVANE_API SemanticExtensionData final : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "3F1C7A52-8B0E-4D69-A4C3-5E92D17B60A8";

    bool Init(const ExtensionDataContent& content) override;

    /// Holds the object and appends its id to the list of its kind, if it has one. A null object is ignored.
    void Add(std::shared_ptr<const PMIBase> object);
    /// The same for an object by value. The answer is the held object, to be filled in before the data is streamed.
    template <std::derived_from<PMIBase> Object>
    Object& Add(Object object) {
        const auto held = std::make_shared<Object>(std::move(object));
        Add(held);
        return *held;
    }

    /// All the objects, in the order added.
    const std::vector<std::shared_ptr<const PMIBase>>& Objects() const { return objects; }

    const PMIIdSet& ShapeAspectIds() const { return shapeAspectIds; }
    const PMIIdSet& DimensionalLocationIds() const { return dimensionalLocationIds; }
    const PMIIdSet& DimensionalSizeIds() const { return dimensionalSizeIds; }
    const PMIIdSet& GeometricToleranceIds() const { return geometricToleranceIds; }
    const PMIIdSet& SimpleNoteIds() const { return simpleNoteIds; }
    const PMIIdSet& GeneralNoteIds() const { return generalNoteIds; }

private:
    PMIIdSet* IdsOfKind(const PMIBase* object);

    std::vector<std::shared_ptr<const PMIBase>> objects;
    PMIIdSet shapeAspectIds;
    PMIIdSet dimensionalLocationIds;
    PMIIdSet dimensionalSizeIds;
    PMIIdSet geometricToleranceIds;
    PMIIdSet simpleNoteIds;
    PMIIdSet generalNoteIds;
};

/// Marks an object that PMI refers to as a whole. Its presence is all that it says.
class CORVANE_API TargetedObjectExtensionData final : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "B84E09D7-26A1-4F35-9C7E-0D6A3B58F214";

    bool Init(const ExtensionDataContent& content) override;
};

/// The standards that a component's PMI follows.
class CORVANE_API DimensioningStandardExtensionData final : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "71D5E3AC-94F8-42B0-8E16-C7A20F4D9B35";

    enum class StandardTypeEnum { kAsmeY145Of2009, kAsmeY145MOf1994, kIso1101, kAsmeY1441Of2003, kIso16792 };

    DimensioningStandardExtensionData() = default;
    explicit DimensioningStandardExtensionData(std::vector<StandardTypeEnum> standards)
        : standards(std::move(standards)) {}

    bool Init(const ExtensionDataContent& content) override;

    const std::vector<StandardTypeEnum>& Standards() const { return standards; }

private:
    std::vector<StandardTypeEnum> standards;
};

/// The sub-entities of a body or a curve that PMI refers to.
class CORVANE_API PMITargetExtensionData final : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "E2A96B40-5C3D-47E1-B98F-46107CD3A5E9";

    PMITargetExtensionData() = default;
    explicit PMITargetExtensionData(const IdSet& ids) : subEntityIds(ids.begin(), ids.end()) {}

    bool Init(const ExtensionDataContent& content) override;

    void AddSubEntity(UTF8String id) { subEntityIds.insert(std::move(id)); }
    bool ContainSubEntity(const UTF8String& id) const { return subEntityIds.contains(id); }

private:
    std::unordered_set<UTF8String> subEntityIds;
};

/// Wraps data of one of the four classes above as an object hands it out.
template <std::derived_from<BaseExtensionData> Data>
ExtensionDataContent MakeContent(Data data) {
    return {Data::kExtensionDataTypeId, std::make_shared<Data>(std::move(data))};
}

/// Keeps an object's extension data, one content for each type id, and answers for it.
class CORVANE_API ExtensionDataProvider {
public:
    /// Replaces an earlier content of the same type id.
    void AddExtensionData(ExtensionDataContent content);
    IsValueSpecifiedEnum ExtensionData(const UTF8String& typeId, ExtensionDataContent& content) const;

private:
    std::vector<ExtensionDataContent> contents;
};

}  // namespace corvane::PMI3DAExtensionData
