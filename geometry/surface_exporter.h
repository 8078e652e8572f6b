#pragma once

#include "corvane/surface_data.h"
#include "step/schema.h"

namespace corvane {

/// Turns the surface of one face into a STEP surface in the current design. It borrows its data and keeps no cache:
/// each call makes a new surface. A call that answers null has created nothing.
class STEPSurfaceExporter {
public:
    explicit STEPSurfaceExporter(const ISurfaceData* data) : data(data) {}

    /// Null without data, for an unknown kind, and when a getter fails. `reversed` tells whether the source's normal
    /// opposes that of the STEP surface, which only happens for a sphere, a cone, a cylinder or a torus.
    stp_surface Export(bool& reversed) const;

private:
    const ISurfaceData* data;
};

}  // namespace corvane
