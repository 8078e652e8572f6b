#pragma once

namespace corvane {

class STEPProductShapeData;

/// The base by which a snapshot leads to the shape of the product that is written for it.
class STEPProductShape {
public:
    /// Owned by the exporter; null until the product is made.
    STEPProductShapeData* data = nullptr;
};

}  // namespace corvane
