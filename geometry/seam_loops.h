#pragma once

#include "corvane/surface_data.h"
#include "step/schema.h"

// A face that covers a whole sphere or torus has no loops in the source, but a STEP face needs a bound. These loops cut
// the surface open and run along both sides of each cut. They share no vertex or edge with the rest of the body. When
// a getter fails, or the surface is too degenerate to be cut, the answer is null, and nothing has been created.

namespace corvane {

/// From the south pole to the north pole along a meridian, and back.
stp_edge_loop MakeSphereSeamLoop(const ISphereData& sphere);

/// Around the tube and around the outer equator, then along each of them backwards.
stp_edge_loop MakeTorusSeamLoop(const ITorusData& torus);

}  // namespace corvane
