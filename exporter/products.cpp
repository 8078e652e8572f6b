/*
 * Builds the product entities for files, components and instances, and answers lookups by id. The
 * Add methods for all three go through CreateProductShapeData, which creates the entities, wraps
 * them in a STEPProductShapeData and registers that with the exporter; `data` in the helpers then
 * points to it. The order of arrival matters, since the first component or instance supplies
 * `firstFormation`, and the first owner of a child id keeps it.
 */
#include <ctime>
#include <utility>

#include "consumer/container_snapshots.h"
#include "corvane/settings.h"
#include "exporter/ap_exporter.h"
#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/id_table.h"
#include "exporter/materials.h"
#include "exporter/optional_value.h"
#include "exporter/property_exporter.h"
#include "exporter/units.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

/// The design's one context of a type: the one known under the key, else the first that there is, else a new one.
template <class Context, class Make>
Context GetConstant(RoseDesign& design, std::string_view key, rose::entity::Id type, const Make& make) {
    // Naming the context under the key makes the next call find it at once. Taking over one that
    // is already in the design avoids a second context of the same type.
    if (const RoseObject known = design.findObject(key)) return As<Context>(known);
    auto context = As<Context>(RoseCursor(design).next(type));
    if (!context) context = make();
    design.addName(key, context);
    return context;
}

UTF8String TextOf(const FileProperties* properties,
                  IsValueSpecifiedEnum (FileProperties::*getter)(UTF16String&) const) {
    // Missing properties and an unspecified value both give an empty string, so callers need only
    // one test.
    return properties ? Specified(*properties, getter).value_or(UTF16String()).ToUTF8() : UTF8String();
}

UnitTypeEnum ContextLengthUnit(const UnitScaleSettings* scaling, const IUnit& units) {
    // A constant target unit takes precedence over the model's own: a model in inches with
    // millimetres as the target gets a context in millimetres. Centimetres apply only when neither
    // is given.
    if (scaling && scaling->UnitScaleType() == UnitScaleTypeEnum::kConstantUnit) return scaling->ConstantTargetUnit();
    return Specified(units, &IUnit::ModelLengthUnit).value_or(UnitTypeEnum::kCentimetre);
}

void AssignCreationDate(const std::tm& time, stp_product_definition definition) {
    constexpr int kFirstYear = 1900;
    // A zero offset states the time as UTC. The fields are written as they come, with no
    // conversion here.
    const auto zone = Create<stp_coordinated_universal_time_offset>().hour_offset(0).minute_offset(0).sense(
        stp_ahead_or_behind::behind);
    const auto clock = Create<stp_local_time>()
                           .hour_component(time.tm_hour)
                           .minute_component(time.tm_min)
                           .second_component(time.tm_sec)
                           .zone(zone);
    const auto date = Create<stp_calendar_date>()
                          .year_component(time.tm_year + kFirstYear)
                          .month_component(time.tm_mon + 1)
                          .day_component(time.tm_mday);
    const auto moment = Create<stp_date_and_time>().date_component(date).time_component(clock);
    const stp_date_time_role role = MakeDateTimeRole("creation_date");
    Create<stp_applied_date_and_time_assignment>().assigned_date_and_time(moment).role(role).items({definition});
}

// The identity placement: Z as the axis and X as the reference direction, from which Y follows as
// (0, 1, 0).
stp_axis2_placement_3d MakeOriginPlacement() {
    return Create<stp_axis2_placement_3d>()
        .name("")
        .location(MakeCartesianPoint({}, ""))
        .axis(MakeDirection({0, 0, 1}, "axis"))
        .ref_direction(MakeDirection({1, 0, 0}, "refdir"));
}

template <class Container>
IdSet DistinctChildIds(const Container& container) {
    IdSet ids;
    IdTable<bool> seen;
    for (std::size_t i = 0; i < container.CountChildren(); ++i) {
        UTF8String id = container.ChildAt(i).Id();
        // A child that the container lists more than once is entered on its first appearance only.
        if (seen.TryEmplace(id).second) ids.Add(std::move(id));
    }
    return ids;
}

}  // namespace

stp_application_context STEPExporter::GetApplicationContext() {
    return GetConstant<stp_application_context>(design, "__CONSTANT APPLICATION CONTEXT",
                                                rose::entity::application_context,
                                                [&] { return apExporter->CreateApplicationContext(); });
}

stp_product_context STEPExporter::GetProductContext() {
    return GetConstant<stp_product_context>(design, "__CONSTANT PRODUCT CONTEXT", rose::entity::product_context, [&] {
        return Create<stp_product_context>()
            .name("part definition")
            .discipline_type("mechanical")
            .frame_of_reference(GetApplicationContext());
    });
}

stp_product_definition_context STEPExporter::GetProductDefinitionContext() {
    return GetConstant<stp_product_definition_context>(design, "__CONSTANT PRODUCT DEFINITION CONTEXT",
                                                       rose::entity::product_definition_context, [&] {
                                                           return Create<stp_product_definition_context>()
                                                               .name("part definition")
                                                               .life_cycle_stage("design")
                                                               .frame_of_reference(GetApplicationContext());
                                                       });
}

ProductEntities STEPExporter::CreateProductEntities(const UTF8String& productId, const UTF8String& name,
                                                    const UTF8String& description, const UTF8String& versionId,
                                                    const IUnit& units) {
    const auto product = Create<stp_product>().id(productId).name(name).frame_of_reference({GetProductContext()});
    if (!description.IsEmpty()) product.description(description);
    MakeProductRelatedProductCategory(name, name).products({product});

    ProductEntities made;
    made.formation = Create<stp_product_definition_formation>().id(versionId).of_product(product);
    made.productDefinition = Create<stp_product_definition>()
                                 .id(productId)
                                 .description(name)
                                 .formation(made.formation)
                                 .frame_of_reference(GetProductDefinitionContext());
    // The shape definition can refer to the representation before it is complete; its context and
    // first item are set at the end, once the length unit is known.
    made.mainRepresentation = Create<stp_shape_representation>().name("");
    made.productDefinitionShape = Create<stp_product_definition_shape>().name("").definition(made.productDefinition);
    Create<stp_shape_definition_representation>()
        .definition(made.productDefinitionShape)
        .used_representation(made.mainRepresentation);
    made.context = CreateModelContext(ContextLengthUnit(options.UnitScaleSettings(), units));
    // The origin placement goes in directly and not through AddItem, so the main representation
    // has an item even if the product never gets geometry. It belongs to no group and is not found
    // by RepresentationOfItem.
    made.mainRepresentation.context_of_items(made.context).items({MakeOriginPlacement()});
    return made;
}

ProductEntities STEPExporter::CreateProductStructure(const UTF8String& name, const FileProperties* properties,
                                                     const IUnit& units) {
    const UTF8String givenId = TextOf(properties, &FileProperties::ProductId);
    const ProductEntities entities = CreateProductEntities(
        uniqueName.MakeUniqueName(givenId.IsEmpty() ? name : givenId), name,
        TextOf(properties, &FileProperties::Description), TextOf(properties, &FileProperties::VersionId), units);
    // Without properties or without a time stamp, the product gets no creation date.
    if (const auto time = properties ? Specified(*properties, &FileProperties::TimeStamp) : std::nullopt) {
        AssignCreationDate(time->Value(), entities.productDefinition);
    }
    return entities;
}

STEPProductShapeData* STEPExporter::CreateProductShapeData(const IObject& object, const IUnit& units,
                                                           const FileProperties* properties, IdSet childIds) {
    auto data = std::make_unique<STEPProductShapeData>(
        *this, object.Id(), CreateProductStructure(object.Name().ToUTF8(), properties, units));
    // The display unit, which may differ from the unit of the context: a model kept in millimetres
    // but shown in inches has a context in millimetres, unless scaling changes it, and inches
    // here.
    data->lengthUnit = Specified(units, &IUnit::DisplayLengthUnit).value_or(UnitTypeEnum::kNone);
    data->childIds = std::move(childIds);
    // Ownership passes on with the registration; callers hold a plain pointer that they must not
    // delete.
    return RegisterProductData(std::move(data));
}

void STEPExporter::AddFileProduct(STEPConsumerFileHelper& file) {
    file.data = CreateProductShapeData(file, file, file.FileProperties(), DistinctChildIds(file));
    // Set without a test, so a file replaces a root chosen before, while AddComponent fills this
    // only if it is still empty.
    rootShapeRepresentation = file.data->mainRepresentation;
}

void STEPExporter::AddInstanceProduct(STEPConsumerInstanecHelper& instance) {
    // Instances pass no file properties, so the product id comes from the name, and the
    // description and version stay empty.
    instance.data = CreateProductShapeData(instance, instance, nullptr, {});
    if (!firstFormation) firstFormation = instance.data->formation;
}

STEPProductShapeData* STEPExporter::AddComponent(const IComponent& component, const IdSet& childIds) {
    STEPProductShapeData* data = CreateProductShapeData(component, component, component.FileProperties(), childIds);
    // Files and instances skip this step, so creating their data does not by itself make them
    // visible to FindOwnerProductShape.
    RegisterProductShape(data->id, data);
    STEPPropertyExporter(ValueLookup(), data->productDefinition, data->context)
        .ExportProperties(component.Properties());
    if (!firstFormation) firstFormation = data->formation;
    // Only a root component qualifies, and only if no file or earlier root has claimed the place.
    if (!rootShapeRepresentation && component.IsRoot()) rootShapeRepresentation = data->mainRepresentation;
    // A child listed by two components stays with the one that was added first. FindCalloutOwner
    // reads this table, so it finds an owner only after that component has been added.
    for (const UTF8String& childId : childIds) childOwners.TryEmplace(childId, data);
    return data;
}

void STEPExporter::AddAssembly(STEPConsumerAssemblyHelper& assembly) {
    assembly.data = AddComponent(assembly, DistinctChildIds(assembly));
}

void STEPExporter::AddPart(STEPConsumerPartHelper& part) {
    // Comes first, because the material export below writes to the data made here.
    part.data = AddComponent(part, DistinctChildIds(part));
    RegisterOwnedIds(part.ViewSet(), part.Id());
    // A part without styles leaves the defaults of an earlier part in force.
    if (IdSet styleIds = part.Styles(); !styleIds.IsEmpty()) defaultStyleIds = std::move(styleIds);
    // A material that cannot be written is reported, and the part itself stays in the export.
    if (const UTF8String warning = ExportPhysicalMaterial(part, *part.data); !warning.IsEmpty()) ReportError(warning);
}

void STEPExporter::RegisterComponentHelper(const IComponent& component) {
    // Only the address is kept, so the component must live for as long as FindComponent may return
    // it. A second component with the same id does not replace the first.
    components.try_emplace(component.Id(), &component);
}

void STEPExporter::RegisterProductShape(const UTF8String& id, STEPProductShapeData* data) {
    productShapes.TryEmplace(id, data);
}

void STEPExporter::AddInstance(std::unique_ptr<STEPConsumerInstanecHelper> instance) {
    // Read before the call below, which moves the instance away.
    const UTF8String id = instance->Id();
    instances.TryEmplace(id, std::move(instance));
}

void STEPExporter::RelinkProductDefinition(const UTF8String& componentId) {
    // The definition leaves its own formation and joins the one of the first component or
    // instance, so at least one must have been added before. An unknown id is ignored, and for the
    // first product itself nothing changes.
    if (const STEPProductShapeData* data = FindProductData(componentId))
        data->productDefinition.formation(firstFormation);
}

stp_geometric_set STEPExporter::GetGeometricSet() {
    // One set is shared by all callers, and it exists only if somebody asked for it.
    if (!geometricSetEntity) geometricSetEntity = MakeGeometricCurveSet("GEOSET");
    return geometricSetEntity;
}

void STEPExporter::PlaceGeometricSet() {
    // AddItem classifies the set by its present elements, so this call belongs after the last
    // curve has been added. Repeating it for the same shape has no effect.
    if (geometricSetEntity && currentShape) currentShape->AddItem(geometricSetEntity);
}

const IComponent* STEPExporter::FindComponent(const UTF8String& id) const {
    return FindOrNull(components, id);
}

STEPConsumerInstanecHelper* STEPExporter::FindInstance(const UTF8String& id) const {
    const std::unique_ptr<STEPConsumerInstanecHelper>* instance = instances.Find(id);
    // The table holds owning pointers and returns the address of one, so an unknown id has to be
    // caught before it is dereferenced. The exporter remains the owner.
    return instance ? instance->get() : nullptr;
}

STEPProductShapeData* STEPExporter::FindProductData(const UTF8String& id) const {
    const auto found = productData.find(id);
    return found == productData.end() ? nullptr : found->second.get();
}

STEPProductShapeData* STEPExporter::FindCalloutOwner(const UTF8String& calloutId) const {
    return FindOrNull(childOwners, calloutId);
}

STEPProductShapeData* STEPExporter::FindOwnerProductShape(const UTF8String& id) const {
    return FindOrNull(productShapes, id);
}

}  // namespace corvane
