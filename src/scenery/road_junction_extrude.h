#pragma once
// Bending a junction rule's skinned model onto one real junction: its
// bones are placed on the junction's legs, vertices and objects blended by
// their weights, triangles sent to the triangle sink (draped for draped
// rules) and objects to the object sink.
#include "scenery/road_def.h"
#include "scenery/road_network.h"

class REN_extrude_patch;
class REN_extrude_object;
class REN_debug;
struct REN_ytest_buckets;

// base: the leg of j that is the rule's leg 0; seed in [0, 1] picks the
// texture and object variants.
void road_build_junction(const RoadDef_t& def, const RoadDef_t::Junction& rule, int layer, float seed,
                         road_junction* j, int base, REN_ytest_buckets* buckets, REN_extrude_patch* patch,
                         REN_extrude_object* objects, int obj_arg, REN_debug* dbg);
// The noise window value of a junction object at (x, z).
float junction_object_noise(const RoadDef_t::JuncObj& o, float x, float z);
