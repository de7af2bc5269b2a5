#pragma once
// The builders of road chains: texture snapping, cross-section
// parts, wires and roadside objects. Build jobs call them through
// road_grid::ExtrudeArea; they write only into the sinks they are given.
#include <utility>
#include <vector>

#include "scenery/road_network.h"

class REN_extrude_patch;
class REN_extrude_object;
class REN_debug;
struct REN_ytest_buckets;

// Whether the leg's end of the chain may be squared off along its mouth:
// its neighbours lie on either side and neither runs nearly straight on.
bool can_sane_slash(const std::pair<road_chain*, bool>& leg);
// The cut planes (8 floats each) of a draped chain's two ends: a pencil
// at composite junctions, a slash at a whole rule's cutback.
void road_chain_cut_planes(const RoadDef_t& defs, road_chain* chain, std::vector<float>& planes);
// The factor on t that fits a whole number of texture periods to the run.
float calc_tmod(const std::vector<float>& footprint, int first, int last, float period, float length);
void road_build_segments(const RoadDef_t& defs, const RoadDef_t::RoadType& type, const std::vector<float>& footprint,
                         float half_left, float half_right, int first, int last, int layer, float seed, float stretch,
                         REN_ytest_buckets* buckets, REN_extrude_patch* patch, const float* cut_planes,
                         int cut_plane_count);
void road_build_powerlines(const RoadDef_t::RoadType& type, const std::vector<float>& footprint, float half_left,
                           float half_right, int first, int last, REN_extrude_patch* patch);
// Objects along shape points first..last of the chain.
void road_build_objects(const RoadDef_t& defs, const RoadDef_t::RoadType& type, road_chain* chain, int first,
                        int last, float stretch, int start_open, int end_open, float pull_start, float pull_end,
                        REN_extrude_object* objects, int tag, REN_debug* debug);
void road_build_one_obj(const RoadDef_t::ObjSpec& spec, const asset_range& range,
                        const std::vector<obj_mod_struct*>& models, road_chain* chain, int n, float t, int start_seg,
                        float start_t, int end_seg, float end_t, float lateral, REN_extrude_object* objects, int tag,
                        int& counter, REN_debug* debug);
