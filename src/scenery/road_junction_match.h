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

// The usable length and the intrusion of legs first..end-1 (modulo the
// leg count); whole: the chain's total length, else its end segment.
void GetRealMinima(const RoadDef_t& def, road_junction* j, std::vector<float>& lengths, std::vector<float>& intrusions,
                   int first, int end, bool whole);
// Alignment of a whole rule in a rotation: the mean cosine between the
// rule's leg directions and the legs, or -999 when one shears too far.
float AccumErrorForJunc(const RoadDef_t& def, road_junction* j, int rule, int rotation);
// The model direction (and distance) that stands for one leg of a rule.
bool get_root_leaf_bone_dir_for_idx(const std::vector<RoadDef_t::Bone>& bones, int leg, bool farthest, float* dir,
                                    float& dist);
// Straightens the first dist metres of a leg's chain from the junction.
void straigten_segment(road_junction* j, int leg, float dist);
// Gives every gap wider than "road/subdivide_angle" a stub leg.
void add_stub_legs(const RoadDef_t& def, road_grid* grid, road_junction* j);

// Pieces of a composite junction, -1 when none fits: its centre, the
// approach of leg i + 1 between legs i and i + 2, the corner between legs
// i and i + 1.
int MatchCenter(const RoadDef_t& def, road_junction* j);
int MatchApproach(const RoadDef_t& def, road_junction* j, int i);
int MatchCorner(const RoadDef_t& def, road_junction* j, int i);

// Whether a rule's MATCH list accepts the leg.
bool junction_list_accepts(const std::vector<int>& list, const road_leg& leg);
