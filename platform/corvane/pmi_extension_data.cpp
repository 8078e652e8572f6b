/*
 * Restores typed extension data from a generic content, files PMI objects by kind, and keeps one
 * content per type id for an object. The Init methods share one checked copy, and Add relies on
 * IdsOfKind to choose the id list.
 */
#include "corvane/pmi_extension_data.h"

#include <algorithm>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"

namespace corvane::PMI3DAExtensionData {
namespace {

template <class Data>
bool CopyFrom(const ExtensionDataContent& content, Data& data) {
    // The test is on the real class of the data, not on the content's typeId. Null data or another
    // class gives null, and the target then stays unchanged.
    const auto* source = dynamic_cast<const Data*>(content.data.get());
    if (source) data = *source;
    return source != nullptr;
}

}  // namespace

PMIBase::~PMIBase() = default;

bool SemanticExtensionData::Init(const ExtensionDataContent& content) {
    return CopyFrom(content, *this);
}

bool TargetedObjectExtensionData::Init(const ExtensionDataContent& content) {
    return CopyFrom(content, *this);
}

bool DimensioningStandardExtensionData::Init(const ExtensionDataContent& content) {
    return CopyFrom(content, *this);
}

bool PMITargetExtensionData::Init(const ExtensionDataContent& content) {
    return CopyFrom(content, *this);
}

void SemanticExtensionData::Add(std::shared_ptr<const PMIBase> object) {
    if (!object) return;
    // This must precede the move below, which empties the pointer. An object of a kind without a
    // list is still held in objects.
    if (PMIIdSet* ids = IdsOfKind(object.get())) ids->Add(object->Id());
    objects.push_back(std::move(object));
}

// The casts also match derived classes, so an AngularSize lands in dimensionalSizeIds. The first
// match wins.
PMIIdSet* SemanticExtensionData::IdsOfKind(const PMIBase* object) {
    if (dynamic_cast<const ShapeAspect*>(object)) return &shapeAspectIds;
    if (dynamic_cast<const DimensionalLocation*>(object)) return &dimensionalLocationIds;
    if (dynamic_cast<const DimensionalSize*>(object)) return &dimensionalSizeIds;
    if (dynamic_cast<const GeometricTolerance*>(object)) return &geometricToleranceIds;
    if (dynamic_cast<const SimpleNote*>(object)) return &simpleNoteIds;
    if (dynamic_cast<const GeneralNote*>(object)) return &generalNoteIds;
    return nullptr;
}

void ExtensionDataProvider::AddExtensionData(ExtensionDataContent content) {
    // Erasing before appending keeps type ids unique and moves a replaced one to the end: A, B
    // plus a new A gives B, A.
    std::erase_if(contents, [&](const ExtensionDataContent& held) { return held.typeId == content.typeId; });
    contents.push_back(std::move(content));
}

IsValueSpecifiedEnum ExtensionDataProvider::ExtensionData(const UTF8String& typeId,
                                                          ExtensionDataContent& content) const {
    const auto found = std::ranges::find(contents, typeId, &ExtensionDataContent::typeId);
    if (found == contents.end()) return IsValueSpecifiedEnum::kUnspecified;
    content = *found;
    return IsValueSpecifiedEnum::kSpecified;
}

}  // namespace corvane::PMI3DAExtensionData
