#pragma once

#include <unordered_set>

#include "corvane/ids.h"
#include "corvane/values.h"
#include "step/schema.h"

namespace corvane {

/// Writes the properties of one product definition or occurrence.
class STEPPropertyExporter final : private ValueVisitor {
public:
    /// The lookup is borrowed; without one nothing is written. The values are represented in the given context.
    STEPPropertyExporter(const IValueLookup* lookup, stp_characterized_definition target,
                         stp_representation_context context)
        : lookup(lookup), target(target), context(context) {}

    /// Skips the ids that name neither a single property nor a set.
    void ExportProperties(const IdSet& ids);

private:
    using ValueVisitor::Visit;
    void Visit(const PropertySet* set) override { result = ExportPropertySet(*set); }
    void Visit(const PropertySingle* single) override { result = ExportPropertySingle(*single); }

    /// Null when nothing was written, as for a set that is met inside itself.
    stp_property_definition ExportProperty(const UTF8String& id);
    stp_property_definition ExportPropertySet(const PropertySet& set);
    stp_property_definition ExportPropertySingle(const PropertySingle& single) const;

    const IValueLookup* lookup;
    stp_characterized_definition target;
    stp_representation_context context;
    /// What the last visit made, until `ExportProperty` takes it.
    stp_property_definition result;
    /// The property that is being written, and the sets around it.
    std::unordered_set<UTF8String> openIds;
};

}  // namespace corvane
