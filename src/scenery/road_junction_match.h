#pragma once
// Choosing the junction rule of a road junction: a whole rule of its
// degree whose leg lists accept its legs in some rotation, else composite
// (three or more legs) or no junction geometry.
#include <vector>

#include "scenery/road_network.h"

class REN_debug;

// Sets j->rule (a rule index, -2 or -3) and rotates j's legs into the
// chosen rule's order; true when a whole rule was chosen.
bool MatchJunction(const RoadDef_t& def, road_grid* grid, road_junction* j, REN_debug* dbg);

// Whether a rule's MATCH list accepts the leg.
bool junction_list_accepts(const std::vector<int>& list, const road_leg& leg);
