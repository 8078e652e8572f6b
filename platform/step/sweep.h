#pragma once

#include <cstddef>

#include "step/design.h"

/// Leaves out of the file every representation item and founded item that nothing written refers to, and then what
/// only those referred to, until each item left is used: the pieces of a body that was given up, a style that nothing
/// wears, a styled item that no representation holds. Items that refer to each other in a circle and to nothing else
/// stay. A layer, a group, an id attribute or an invisibility uses nothing that it names: it keeps no item, loses the
/// ones left out, and is left out itself when it has lost all that it must name. Answers how many instances it left
/// out.
std::size_t rose_discard_unused_items(RoseDesign& design);
