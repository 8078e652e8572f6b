/*
 * Turns properties, found by id, into STEP property definitions tied to one target. ExportProperty
 * looks an id up and lets the value call back the Visit overload of its kind, which leaves the new
 * definition in result for ExportProperty to take. A set calls ExportProperty again for its
 * members, so nested sets recurse, with openIds holding the ids on the current path. A single
 * property has its value turned into representation items by a second visitor,
 * PropertyValueToSTEPConverter.
 */
#include "exporter/property_exporter.h"

#include <optional>
#include <utility>
#include <vector>

#include "exporter/constructors.h"
#include "exporter/units.h"

namespace corvane {
namespace {

// Does its work in the constructor: the value calls back one Visit, which fills number. A null
// value leaves it empty.
class MeasureValueExtractor final : private ValueVisitor {
public:
    explicit MeasureValueExtractor(const IValue* value) {
        if (value) value->AcceptVisitor(this);
    }

    /// Empty for a value that is no number.
    std::optional<double> Number() const { return number; }

private:
    using ValueVisitor::Visit;
    void Visit(const ValueDouble* value) override { number = value->Value(); }
    void Visit(const ValueLong* value) override { number = static_cast<double>(value->Value()); }
    void Visit(const ValueUInt* value) override { number = value->Value(); }
    void Visit(const ValueInt* value) override { number = value->Value(); }

    std::optional<double> number;
};

/// Makes the items of a property's value. A kind of value that has no form in the file gives none.
class PropertyValueToSTEPConverter final : private ValueVisitor {
public:
    explicit PropertyValueToSTEPConverter(const PropertySingle& single) { Convert(single.Value()); }

    std::vector<stp_representation_item> ReleaseItems() { return std::move(items); }

private:
    using ValueVisitor::Visit;
    void Visit(const Measure* measure) override { Convert(measure->Value()); }
    void Visit(const ValueWString* text) override { AddText(text->Value().ToUTF8()); }
    void Visit(const ValueAString* text) override { AddText(text->Value()); }
    void Visit(const ValueBoolean* value) override { Add<stp_boolean_representation_item>().the_value(value->Value()); }
    void Visit(const ValueDouble* value) override { AddReal(value->Value()); }
    void Visit(const ValueLong* value) override { AddReal(static_cast<double>(value->Value())); }
    void Visit(const ValueInt* value) override { Add<stp_integer_representation_item>().the_value(value->Value()); }

    void Visit(const ValueSet* set) override {
        // Nested sets are flattened in order: a double 1.5 followed by a set of an int 2 and a
        // text gives a real, an integer and a text item.
        for (std::size_t i = 0; i < set->Size(); ++i) Convert(set->At(i));
    }

    void Visit(const MeasureWithUnit* measure) override {
        const std::optional<double> number = MeasureValueExtractor(measure->Value()).Number();
        // Left before Add, so that no measure item without a number gets into items. A unit that
        // is neither length nor mass adds nothing either.
        if (!number) return;
        const UnitTypeEnum unit = UnitUtil::QuarveUnitTypeIdToUnitType(measure->CloudServiceUnitTypeId());
        if (UnitUtil::IsLengthUnit(unit)) {
            SetLengthMeasureWithUnit(Add<stp_length_measure_with_unit_and_measure_representation_item>(), unit,
                                     *number);
        } else if (UnitUtil::IsMassUnit(unit)) {
            SetMassMeasureWithUnit(Add<stp_mass_measure_with_unit_and_measure_representation_item>(), unit, *number);
        }
    }

    void Convert(const IValue* value) {
        if (value) value->AcceptVisitor(this);
    }

    template <class Item>
    Item Add() {
        const Item item = Create<Item>();
        items.push_back(item);
        return item;
    }

    void AddText(const UTF8String& text) { items.push_back(MakeDescriptiveRepresentationItem("", text)); }
    void AddReal(double value) { Add<stp_real_representation_item>().the_value(value); }

    std::vector<stp_representation_item> items;
};

}  // namespace

void STEPPropertyExporter::ExportProperties(const IdSet& ids) {
    // ExportProperty uses lookup untested and relies on this check.
    if (!lookup) return;
    for (const UTF8String& id : ids) ExportProperty(id);
}

stp_property_definition STEPPropertyExporter::ExportProperty(const UTF8String& id) {
    const IValue* value = nullptr;
    // The insert comes last, so an id that is not found is never left open. If A holds B and B
    // holds A, the inner A fails the insert and gives null, which ends the recursion.
    if (!IsSpecified(lookup->ValueById(id, value)) || !value || !openIds.insert(id).second) return nullptr;
    value->AcceptVisitor(this);
    // Only nesting is barred: a property that two sets share is written for both.
    openIds.erase(id);
    // Emptied on taking, so that a value of another kind, which sets nothing here, doesn't hand
    // out the definition made before it.
    return std::exchange(result, nullptr);
}

stp_property_definition STEPPropertyExporter::ExportPropertySet(const PropertySet& set) {
    const UTF8String name = set.Name().ToUTF8();
    const stp_property_definition definition = MakeAssociatedPropertyDefinition(name, target);
    const ValueIdSet* memberIds = set.PropertyValueIdSet();
    if (!memberIds) return nullptr;
    for (std::size_t i = 0; i < memberIds->Size(); ++i) {
        if (const stp_property_definition member = ExportProperty(memberIds->At(i).Value())) {
            MakePropertyDefinitionRelationship(name, "", definition, member);
        }
    }
    return definition;
}

stp_property_definition STEPPropertyExporter::ExportPropertySingle(const PropertySingle& single) const {
    const stp_property_definition definition = MakeAssociatedPropertyDefinition(single.Name().ToUTF8(), target);
    const stp_representation representation = MakeRepresentation("", {}, context);
    MakePropertyDefinitionRepresentation(definition, representation);
    // A value that gave no items leaves the representation empty, but the definition is still
    // returned and can be linked to its set.
    representation.items(PropertyValueToSTEPConverter(single).ReleaseItems());
    return definition;
}

}  // namespace corvane
