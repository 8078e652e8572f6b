#pragma once

#include <string>
#include <vector>

#include "host/body.h"

namespace host {

/// A through hole along z.
struct Hole {
    double x = 0;
    double y = 0;
    double diameter = 0;
};

/// A box between two corners, `low` being below `high` in x, y and z. Its sub-entity ids:
/// - faces, in this order: "bottom", "top" (z), "front", "back" (y), "left", "right" (x);
/// - edges, by their two faces in that order: "bottom-front", "top-left", "back-right" ...;
/// - vertices: "corner0" to "corner7", counting 1 for the high x, 2 for the high y and 4 for the high z.
Body Box(Position low, Position high);

/// A box with holes, which must touch neither each other nor the sides. The first hole adds the face "hole0" and the
/// edges "hole0-bottom", "hole0-top" and "hole0-seam", the second "hole1" and so on.
Body Plate(Position low, Position high, const std::vector<Hole>& holes);

/// A cylinder along +z from the centre of its base, with the faces "bottom", "top" and "side" and the edges
/// "side-bottom", "side-top" and "side-seam".
Body Cylinder(Position base, double diameter, double height);

/// The same shapes as shells, for a further lump or a void. The prefix keeps their sub-entity ids apart:
///
///     Body block = Box({0, 0, 0}, {9, 9, 9});
///     Topology& topology = *block.topology;
///     topology.lumps[0]->shells.push_back(BoxShell(topology, {3, 3, 3}, {6, 6, 6}, "void-"));
///     topology.AddLump({CylinderShell(topology, {20, 0, 0}, 4, 9, "pin-")});
ShellData* BoxShell(Topology& topology, Position low, Position high, const std::string& prefix = {});
ShellData* PlateShell(Topology& topology, Position low, Position high, const std::vector<Hole>& holes,
                      const std::string& prefix = {});
ShellData* CylinderShell(Topology& topology, Position base, double diameter, double height,
                         const std::string& prefix = {});

}  // namespace host
