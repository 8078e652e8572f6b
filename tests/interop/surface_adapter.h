#pragma once

#include <TopoDS_Face.hxx>

#include "host/surfaces.h"

namespace interop {

struct AdaptedSurface {
    host::AnySurface surface;
    /// Whether its normal is opposite to that of the surface it was made from.
    bool flipped = false;
};

/// The surface under a face, in place and right-handed. Kinds that the framework lacks, and tori that touch or cross
/// their axis, become NURBS surfaces; no NURBS surface is periodic, and the face crosses none of its borders.
AdaptedSurface AdaptSurface(const TopoDS_Face& face);

}  // namespace interop
