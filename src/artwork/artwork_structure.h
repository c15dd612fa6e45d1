// What the artwork's symbols must be together, beyond what each says of itself: no two objects
// that the logic cannot tell apart, and clips that nest within bounds and never in a circle.
#pragma once

#include "artwork/artwork.h"
#include "artwork/json_fields.h"

namespace artwork {

// Two placements of one name on one frame would be two objects that the logic cannot tell apart.
void checkNamesUnique(const Symbol& symbol, const json::Where& where);
// Follows the clips from symbol to symbol. A symbol that contains itself would be built without
// end; very deep nesting or a huge number of nested objects would exhaust the player, so both
// are bounded. Every clip's symbol must exist.
void checkNesting(const Artwork& artwork, const json::Where& top);

}  // namespace artwork
