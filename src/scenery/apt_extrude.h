#pragma once
// An airport's ground geometry for one draw layer of its tile: taxiway
// rectangles, runway marking tiles, shoulders and overruns, and pavement
// polygons, each only in the layer that holds its texture, all draped on
// the tile's terrain.
#include "scenery/apt_airport.h"

class REN_extrude_patch;
struct REN_degree;
struct REN_layer;
struct REN_ytest_buckets;
struct REN_ytest_tri;
struct UTL_geoid;
struct vec_apt_more;

void REN_extrude_parts(const vec_apt_more& layout, const REN_airport_t& airport, const REN_layer* layer,
                       REN_extrude_patch* sink, const REN_ytest_buckets* buckets, int flatten_mode,
                       const REN_degree* tile, const UTL_geoid* frame, int probe_tag);

// Four corners (y replaced by the terrain height) draped as one quad, with
// none, one or two sets of texture coordinates (four pairs each).
// Whether (x, z) lies in the quad of corners 0, 2, 3, 1 (a runway's or a
// pavement piece's); its boundary counts as inside, and a degenerate side
// makes every point outside.
bool apt_inside_quad(const float (&c)[4][3], float x, float z);

void push_quad(float corners[4][3], const float* st1, const float* st2, REN_extrude_patch* sink,
               const REN_ytest_buckets* buckets, const float* elevation, int surface, int flatten_mode,
               const REN_degree* tile, const UTL_geoid* frame, int probe_tag);

// Height of the mesh triangle under (x, z); cache is tried first and
// holds the triangle found. False when there is none.
bool y_for_mesh(float x, float z, const REN_ytest_buckets* buckets, float* height, const REN_ytest_tri** cache);
