#pragma once
// Geometry shared by junction matching, chain building and junction
// pieces: the frame that carries a rule's model onto a junction, how far a
// chain stops short of its junction, and where the edges of neighbouring
// legs cross.
#include <utility>

#include "scenery/road_def.h"
#include "scenery/road_network.h"

// The left and right half-widths of a road type number (virtual first).
std::pair<float, float> road_half_widths(const RoadDef_t& def, int type);

// m (column-major) carries from_pt to to_pt and turns from_dir's heading
// and pitch into to_dir's.
void make_trans_rot(float* m, const float* from_pt, const float* from_dir, const float* to_pt, const float* to_dir);
// How far c's pavement stops short of j: the farthest Bezier bone of c's
// leg in j's whole rule, 0 without one.
float PullbackFor(const RoadDef_t& def, const road_chain* c, const road_junction* j);
// How far along leg a the widened pavement of neighbouring leg b reaches.
float chain_intrude(const RoadDef_t& def, const road_leg& a, const road_leg& b);
// The crossing of leg a's left edge (moved in by off_a) and leg b's right
// edge (moved out by off_b), relative to the junction, in the horizontal.
void calc_junction_xon(const RoadDef_t& def, const road_junction* j, int leg_a, int leg_b, float off_a, float off_b,
                       float* out);
// The two mouth corners of a leg (right, then left, seen towards the
// junction) relative to the junction, its outward direction and the unit
// direction between the corners; square pushes the nearer corner out.
float calc_approach_pts(const RoadDef_t& def, const road_junction* j, int leg, float* pts, float* dir, float* across,
                        float cut, bool square);
// The extra pull-back of c's leg at j from its rule's reference offset.
float AdjustFor(const RoadDef_t& def, const road_chain* c, const road_junction* j);
// The point and outward direction meters along leg number leg of j.
bool GetRefPointFor(const RoadDef_t& def, road_junction* j, int leg, float meters, float* out);
// Where and in which direction c must arrive at j under j's whole rule,
// given the rule's reference point-and-direction ref.
bool LocAndHeadingFor(const RoadDef_t& def, road_chain* c, road_junction* j, int ref_leg, const float* ref, float* out);
