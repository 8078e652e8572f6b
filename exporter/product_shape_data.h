#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "corvane/ids.h"
#include "corvane/units.h"
#include "exporter/item_index.h"
#include "step/schema.h"

namespace corvane {

class STEPExporter;
class STEPProductShapeData;

/// The kinds of representation into which a product's items are sorted, in the order in which they are written.
enum class ShapeRepresentationKind { kMain, kBrep, kWireframe, kTessellated, kConstructive };

/// The entities that make up one product.
struct ProductEntities {
    stp_product_definition_formation formation;
    stp_product_definition productDefinition;
    stp_product_definition_shape productDefinitionShape;
    stp_shape_representation mainRepresentation;
    stp_geometric_representation_context context;
};

/// A product's items of one kind.
struct STEPRepresentationGroup {
    /// Some of the items, in a representation of their own that a saved view maps.
    struct SubShapeEntry {
        stp_representation representation;
        ItemList items;
    };

    ItemList items;
    /// Null while the product keeps all its items in one representation.
    stp_representation representation;
    std::vector<SubShapeEntry> subShapes;
    /// The places in `subShapes`, by the entry's first item.
    std::unordered_multimap<stp_representation_item, std::size_t> subShapesByFirstItem;
};

/// One product, and the items that its end step gave it. The items reach their representations only when the file
/// is written. It lives as long as the exporter, and so outlives the snapshot of its component.
class STEPProductShapeData : public ProductEntities {
public:
    STEPProductShapeData(STEPExporter& exporter, UTF8String id, const ProductEntities& entities);

    /// Sorts an item into the group of its kind, unless it is there already.
    void AddItem(stp_representation_item item);
    void FlushRepresentations();

    /// The representation that holds or will hold the item; null when it is none of this product's.
    stp_representation RepresentationOfItem(stp_representation_item item);

    /// Representations that together hold just those of the wanted items that are this product's. One that was made
    /// for an earlier view is used again when all its items are wanted.
    std::vector<stp_representation> SubShapeRepresentations(ItemSpan wanted, const UTF8String& viewName);

    /// Made on first use, with the product's shape mapped into it.
    stp_draughting_model DraughtingModel();

    /// Whether this is the other product, or places it at any depth. A placement for which this holds would make
    /// the product structure contain itself.
    bool Holds(const STEPProductShapeData& other) const;

    /// The id of the component, file or instance.
    const UTF8String id;
    /// The unit of its saved views and cameras.
    UnitTypeEnum lengthUnit = UnitTypeEnum::kNone;
    IdSet childIds;
    /// The products that occurrences place in this one, once for each occurrence.
    std::vector<const STEPProductShapeData*> placed;
    /// Whether all geometry goes into the main representation, as a part with saved views needs it.
    bool singleRepresentation = false;

private:
    struct Place {
        ShapeRepresentationKind kind;
        std::size_t index;  ///< In the group's items.
    };

    ShapeRepresentationKind Classify(stp_representation_item item) const;
    stp_representation CreateRepresentation(ShapeRepresentationKind kind, bool linked, rose::Text name = "");
    stp_representation TargetOf(ShapeRepresentationKind kind);
    stp_constructive_geometry_representation SupplementalGeometry();
    void CoverItems(ShapeRepresentationKind kind, const std::vector<std::size_t>& indices, const UTF8String& viewName,
                    std::vector<stp_representation>& result);

    STEPExporter& exporter;
    std::map<ShapeRepresentationKind, STEPRepresentationGroup> groupsByKind;
    std::unordered_map<stp_representation_item, Place> groupOfItem;
    stp_constructive_geometry_representation supplementalGeometry;
    stp_draughting_model draughtingModel;
};

/// Adds the shared, styled `mapped_item` of a representation, and its mapping target, to another one's items.
void AddStyledMappedItem(STEPExporter& exporter, stp_representation representation, stp_representation target);

}  // namespace corvane
