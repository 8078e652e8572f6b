/*
 * Drives the export of semantic PMI for the holders that were added beforehand. ExportSemanticPMI
 * first fills the tables of linked geometry and grouped notes from all holders, then exports
 * object by object. Exporters ask for the objects they depend on through ExportPMIObject, which
 * calls Dispatch and remembers results, failures and exports under way, so recursion ends and an
 * object can be requested from many places. The lookups at the end serve those exporters.
 */
#include "pmi/semantic_pmi_exporter.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "exporter/exporter.h"
#include "pmi/dimension_exporters.h"
#include "pmi/note_exporters.h"
#include "pmi/shape_aspect_exporter.h"
#include "pmi/standards.h"
#include "pmi/tolerance_exporter.h"

namespace corvane {
namespace {

// Compares the exact type, where a dynamic_cast would also accept the derived aspects.
bool IsPlain(const pmi::PMIBase& aspect) {
    return typeid(aspect) == typeid(pmi::ShapeAspect);
}

/// Whether the object is a group of features between whose members a hole pattern is dimensioned.
bool IsPatternGroup(const pmi::PMIBase* object) {
    // The cast gives null for a null object, so callers need not check first.
    return dynamic_cast<const pmi::CompositeGroupShapeAspect*>(object) &&
           object->Description() == u"_dimensional_location_pattern";
}

/// How many exports of one object may be under way at once. A datum feature or a location can be part of the
/// tolerance or pattern that it needs itself, so those may enter a second time.
int AllowedEntries(const pmi::PMIBase* object) {
    return dynamic_cast<const pmi::DatumFeature*>(object) || dynamic_cast<const pmi::DimensionalLocation*>(object) ? 2
                                                                                                                   : 1;
}

/// ISO 16792 for a component that names no standards. Standards that it names but that can't be read are none.
pmi::DimensioningStandardExtensionData StandardsOf(const IComponent& component) {
    using Standards = pmi::DimensioningStandardExtensionData;
    ExtensionDataContent content;
    if (!IsSpecified(component.ExtensionDataByTypeId(Standards::kExtensionDataTypeId, content))) {
        return Standards({Standards::StandardTypeEnum::kIso16792});
    }
    Standards standards;
    standards.Init(content);
    return standards;
}

}  // namespace

void STEPSemanticPMIExporter::AddSemanticPMIHolder(const IObject& object) {
    cache.InitWithOccurrencePathFrom(&object);
    UTF8String id = object.Id();
    // Only objects with translated data are recorded, and ExportSemanticPMI relies on this when it
    // dereferences the data of each id without a test.
    if (cache.TranslatedSemanticExtensionData(id)) holderIds.insert(std::move(id));
}

void STEPSemanticPMIExporter::ExportSemanticPMI(const IComponent& component) {
    cache.Update();
    // All holders are prepared before the first one is exported, because an object may refer to an
    // aspect of another holder and the geometry table must already name the aspect that stands for
    // each geometry.
    for (const UTF8String& id : holderIds) PrepareHolderPMI(*cache.TranslatedSemanticExtensionData(id));
    PrepareDatums();
    for (const UTF8String& id : holderIds) {
        const pmi::SemanticExtensionData& data = *cache.TranslatedSemanticExtensionData(id);
        NamePresentationGeometry(id, data);
        ExportHolderPMI(data);
    }
    // The standards are written if something was exported or a callout was drawn; with neither
    // there is nothing they would apply to.
    if (exportedPMI.Size() == 0 && !owner.HasDraughtingCallout()) return;
    const pmi::DimensioningStandardExtensionData standards = StandardsOf(component);
    for (const auto standard : standards.Standards()) {
        ExportDimensioningStandard(standard, owner.CurrentProductShape()->productDefinition);
    }
}

void STEPSemanticPMIExporter::PrepareHolderPMI(const pmi::SemanticExtensionData& data) {
    for (const UTF8String& id : data.ShapeAspectIds()) {
        const auto* aspect = FindObject<pmi::ShapeAspect>(id);
        const auto* derived = dynamic_cast<const pmi::DerivedShapeAspect*>(aspect);
        // The base is noted before the checks below, so it also counts when the derived aspect has
        // no items.
        if (derived && STEPShapeAspectExporter::CanDerive(*derived)) derivationBases.insert(derived->RelatedId());
        if (!aspect || aspect->CountItems() == 0) continue;
        const bool isPlain = IsPlain(*aspect);
        const auto* feature = dynamic_cast<const pmi::DatumFeature*>(aspect);
        // Plain aspects and datum features without components may stand for a geometry; other
        // kinds keep out of the table.
        if (!isPlain && !(feature && feature->ComponentIds().IsEmpty())) continue;
        const auto [linked, isFirst] = linkedAspectByGeometry.try_emplace(GeometryKeyOf(*aspect), id);
        // A datum feature takes the place of a plain aspect, but not of another feature. If plain
        // A, feature B and plain C lie on the same faces, the entry ends as B, and Dispatch
        // answers requests for A and C with B's entity.
        if (!isFirst && feature && IsPlain(*cache.PMIObject(linked->second))) linked->second = id;
    }
    for (const UTF8String& id : data.GeneralNoteIds()) {
        const auto* note = FindObject<pmi::GeneralNote>(id);
        for (std::size_t i = 0; note && i < note->CountItems(); ++i)
            noteItemToGeneralNote.emplace(note->ItemAt(i).Id(), id);
    }
}

void STEPSemanticPMIExporter::ExportHolderPMI(const pmi::SemanticExtensionData& data) {
    // Must come before the loop, which passes over the marked aspects. They can still be exported
    // when another object asks for them by id.
    MarkComponentPathTargets(data);
    for (const UTF8String& id : data.ShapeAspectIds()) {
        if (!IsComponentPathTarget(id)) ExportPMIObject(id);
    }

    const IdSet& locationIds = data.DimensionalLocationIds();
    // One location on a pattern group is enough to have every location of this holder tried as a
    // pattern; those that turn out to be none are exported singly.
    const bool hasPattern = std::any_of(locationIds.begin(), locationIds.end(), [&](const UTF8String& id) {
        const auto* location = FindObject<pmi::DimensionalLocation>(id);
        return location && IsPatternGroup(cache.PMIObject(location->RelatedTargetId()));
    });
    for (const UTF8String& id : locationIds) {
        if (!hasPattern || !ExportDimensionalLocationPattern(id)) ExportPMIObject(id);
    }

    for (const IdSet* ids :
         {&data.DimensionalSizeIds(), &data.GeometricToleranceIds(), &data.SimpleNoteIds(), &data.GeneralNoteIds()}) {
        for (const UTF8String& id : *ids) ExportPMIObject(id);
    }
}

void STEPSemanticPMIExporter::MarkComponentPathTargets(const pmi::SemanticExtensionData& data) {
    for (const UTF8String& id : data.ShapeAspectIds()) {
        const auto* path = FindObject<pmi::ComponentPathShapeAspect>(id);
        if (path && !FindExportedPMI(id)) componentPathTargets.insert(path->ComponentId());
    }
}

RoseObject STEPSemanticPMIExporter::ExportPMIObject(const UTF8String& pmiId) {
    // Known entities are looked up before failures. A nested request that is refused marks the id
    // as failed, yet the entity counts once the outer export has succeeded.
    if (const RoseObject known = FindExportedPMI(pmiId)) return known;
    const pmi::PMIBase* object = cache.PMIObject(pmiId);
    if (!object || failedIds.contains(pmiId) || IsPatternGroup(object)) return nullptr;

    const UTF8String holderId = cache.OwnerId(pmiId);
    // The count is used again after the recursive export, so the map must keep its entries in
    // place while other ids are added.
    int& entries = *inProgressIds.TryEmplace(pmiId, 0).first;
    // A datum feature may start at counts 0 and 1 and is refused at 2, while a tolerance is
    // already refused at 1. An object without an owner is refused as well, as the link to its
    // presentation needs the holder's id.
    if (holderId.IsEmpty() || entries >= AllowedEntries(object)) {
        failedIds.insert(pmiId);
        return nullptr;
    }

    // A simple note within a general note has no entity of its own.
    const auto generalNote = noteItemToGeneralNote.find(pmiId);
    const bool isNoteItem = generalNote != noteItemToGeneralNote.end() && FindObject<pmi::SimpleNote>(pmiId);
    ++entries;
    const RoseObject entity = isNoteItem ? ExportPMIObject(generalNote->second) : Dispatch(*object);
    --entries;
    // The entity belongs to the general note, which was registered and linked under its own id, so
    // nothing is recorded for the item.
    if (isNoteItem) return entity;

    if (entity) {
        exportedPMI.TryEmplace(pmiId, entity);
        LinkToPresentation(holderId, *object, entity);
    } else {
        // A failed id is not tried again, so the warnings of its export are not repeated.
        failedIds.insert(pmiId);
    }
    return entity;
}

RoseObject STEPSemanticPMIExporter::Dispatch(const pmi::PMIBase& object) {
    if (const auto* aspect = dynamic_cast<const pmi::ShapeAspect*>(&object)) {
        // A plain aspect of another's geometry is that other one, which the usage of the geometry identifies.
        const auto linked =
            IsPlain(*aspect) ? linkedAspectByGeometry.find(GeometryKeyOf(*aspect)) : linkedAspectByGeometry.end();
        // The aspect that stands for its geometry finds its own id here and must go on to its
        // exporter; following the entry would request it again without end.
        if (linked != linkedAspectByGeometry.end() && linked->second != object.Id())
            return ExportPMIObject(linked->second);
        return STEPShapeAspectExporter(*this, *aspect).Export();
    }
    if (const auto* location = dynamic_cast<const pmi::DimensionalLocation*>(&object))
        return STEPDimensionalLocationExporter(*this, *location).Export();
    if (const auto* size = dynamic_cast<const pmi::DimensionalSize*>(&object))
        return STEPDimensionalSizeExporter(*this, *size).Export();
    if (const auto* tolerance = dynamic_cast<const pmi::GeometricTolerance*>(&object))
        return STEPGeometricToleranceExporter(*this, *tolerance).Export();
    if (const auto* note = dynamic_cast<const pmi::SimpleNote*>(&object))
        return STEPSimpleNoteExporter(*this, *note).Export();
    if (const auto* note = dynamic_cast<const pmi::GeneralNote*>(&object))
        return STEPGeneralNoteExporter(*this, *note).Export();
    // Null for an unknown kind makes the caller record the id as failed.
    return nullptr;
}

// True means that the location needs no further work, which includes one that is missing or
// already exported. False asks the caller to export it as an ordinary location.
bool STEPSemanticPMIExporter::ExportDimensionalLocationPattern(const UTF8String& pmiId) {
    const auto* location = FindObject<pmi::DimensionalLocation>(pmiId);
    if (!location || FindExportedPMI(pmiId)) return true;
    const auto* related = FindObject<pmi::CompositeGroupShapeAspect>(location->RelatedTargetId());
    const auto* relating = FindObject<pmi::CompositeGroupShapeAspect>(location->RelatingTargetId());
    if (!related || !relating) return false;

    // A group that is also a datum feature is located as a whole, and the host is told so.
    const auto isDatumFeature = [](const pmi::PMIBase* group) {
        return dynamic_cast<const pmi::DatumFeature*>(group) != nullptr;
    };
    if (isDatumFeature(related) || isDatumFeature(relating)) {
        ExportPMIObject(pmiId);
        for (const pmi::CompositeGroupShapeAspect* group : {related, relating}) {
            if (!isDatumFeature(group)) continue;
            ReportPMIWarning(
                "The related or relating target is datum feature for DimensionalLocation in hole feature pattern",
                *group);
        }
        return true;
    }
    // ExportPatternMembers reads the related group at index 0, so that group must not be empty.
    const bool isPattern = IsPatternGroup(related) && IsPatternGroup(relating) && !related->ComponentIds().IsEmpty() &&
                           !relating->ComponentIds().IsEmpty();
    if (isPattern) ExportPatternMembers(*location, relating->ComponentIds(), related->ComponentIds());
    return isPattern;
}

void STEPSemanticPMIExporter::ExportPatternMembers(const pmi::DimensionalLocation& location, const IdSet& relatingIds,
                                                   const IdSet& relatedIds) {
    std::vector<stp_shape_aspect_relationship> members;
    for (std::size_t i = 0; i < relatingIds.Size(); ++i) {
        // Groups of equal size are paired by position: four and four give four pairs. Otherwise
        // the first related member serves for all, so four relating members and two related ones
        // give four locations to the same feature.
        const UTF8String& relatedId = relatedIds.At(relatedIds.Size() == relatingIds.Size() ? i : 0);
        const RoseObject member =
            STEPDimensionalLocationExporter(*this, location, relatedId, relatingIds.At(i)).Export();
        if (!member) continue;
        members.push_back(As<stp_shape_aspect_relationship>(member));
        // The members don't pass through ExportPMIObject, so each must be linked to the location's
        // callout here.
        LinkToPresentation(cache.OwnerId(location.Id()), location, member);
    }
    // A group holds one member at least.
    if (members.empty()) return;
    const auto assignment = Create<stp_applied_group_assignment>();
    for (const stp_shape_aspect_relationship member : members) assignment.items().add(member);
    const auto group = Create<stp_group>().name(location.Name().ToUTF8());
    assignment.assigned_group(group);
    // The group now stands for the location, and a later request for its id returns it.
    exportedPMI.TryEmplace(location.Id(), group);
}

stp_product_definition_shape STEPSemanticPMIExporter::CurrentProductDefinitionShape() const {
    return owner.CurrentProductShape()->productDefinitionShape;
}

stp_representation_context STEPSemanticPMIExporter::CurrentRepresentationContext() const {
    return owner.CurrentProductShape()->context;
}

void STEPSemanticPMIExporter::ReportPMIWarning(std::string_view message, const pmi::PMIBase& object) const {
    constexpr std::string_view kPlaceholder = "%PMIID%";
    std::string text;
    // Each round copies the text up to a placeholder, adds the id and cuts both off the message;
    // what remains is appended at the end. With the id 7, "target (%PMIID%) lacks" becomes "target
    // (7) lacks".
    for (auto at = message.find(kPlaceholder); at != std::string_view::npos; at = message.find(kPlaceholder)) {
        text.append(message.substr(0, at)).append(object.Id().Str());
        message.remove_prefix(at + kPlaceholder.size());
    }
    owner.ReportError(text.append(message));
}

ItemSpan STEPSemanticPMIExporter::FindItemsForPath(const pmi::PathWithSubEntId& path, bool first) const {
    const IdSet& ids = path.Path();
    if (ids.IsEmpty()) return {};
    // For a path A, B, C with a sub-entity F, `first` gives the items of A and ignores F, while
    // the other case gives those of F within C.
    if (first) return owner.GetObjectItems(ids.At(0));
    const UTF8String& last = ids.At(ids.Size() - 1);
    return path.SubEntId().IsEmpty() ? owner.GetObjectItems(last) : owner.GetSubEntityItems(last, path.SubEntId());
}

STEPSemanticPMIExporter::GeometryKey STEPSemanticPMIExporter::GeometryKeyOf(const pmi::ShapeAspect& aspect) {
    // The paths are inserted into a keyed container, so aspects that list the same items in
    // another order get equal keys. The number of items has to agree too.
    GeometryKey key{aspect.CountItems(), {}};
    for (std::size_t i = 0; i < aspect.CountItems(); ++i) key.second.insert(aspect.ItemAt(i));
    return key;
}

const UTF8String* STEPSemanticPMIExporter::FindShapeAspectByGeometry(const pmi::ShapeAspect& aspect) const {
    const auto found = linkedAspectByGeometry.find(GeometryKeyOf(aspect));
    // The pointer leads into the table, which PrepareHolderPMI has filled before the export
    // begins.
    return found == linkedAspectByGeometry.end() ? nullptr : &found->second;
}

stp_value_format_type_qualifier STEPSemanticPMIExporter::GetValueFormatTypeQualifier(const UTF8String& format) {
    // The subscript adds an empty entry for a new format, and the reference lets the next line
    // fill it. Measures with the same format text thus share one qualifier.
    stp_value_format_type_qualifier& qualifier = formatQualifiers[format];
    if (!qualifier) qualifier = Create<stp_value_format_type_qualifier>().format_type(format);
    return qualifier;
}

}  // namespace corvane
