#pragma once
#include "model/UWins.h"
#include "model/Windoor.h"

// Composites for the design document tests.
namespace windoc {

// A hand-filled composite small enough to write out by hand: two rectangles
// joined by a coupling bar, one window with a frame bar, a region, a
// sliding group of one sash with louver fill, and a frame outline. Values
// are chosen to show every attribute form: 1/3, a negative index, "false"
// line flags, text needing escapes.
TWins SmallComposite();

// A 2400 × 1500 window split by a mullion at 600, the group of `type` in the
// right region with every profile of its own width and id; blades for the
// kinds that take them.
TWindoor WindowWithGroup(TShanType type);

// An arched window (spring at 600, rise 300) with fixed glazing, a false
// transom and its frame outline's bottom closed by a line without a bar.
TWindoor ArchedWindow();

// Two windows joined by a vertical coupling bar at 2430 in a 4200 × 1500
// composite: `left` in the left rectangle, an arched window in the right.
TWins CoupledComposite(TWindoor left);

// `wins` as the reader gives it back: coupling bars square-ended false bars,
// region and sash outline lines real sides, one louver fill per sash, no
// glass status, no selection and no computed lists.
TWins AsReadBack(const TWins& wins);

} // namespace windoc
