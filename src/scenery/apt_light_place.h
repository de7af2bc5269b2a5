#pragma once
// Where an airport light fixture may stand: never on an object surface,
// flush (the inset fixture) on pavement, raised elsewhere on the ground,
// and the object sink that sets the fixtures of light strings on the
// terrain. One cached terrain triangle is shared along a light pass.
#include "scenery/ren_extrude_sinks.h"

struct REN_airport_t;
struct REN_pavement_t;
struct REN_ytest_buckets;
struct REN_ytest_tri;

inline constexpr float apt_no_height = -9.9e9f;

// 0 off pavement (slot placed unless -1), 1 on pavement (inset_slot placed
// at the offset dx, dz unless -1), 2 nothing may stand there.
int splat_light_inset(float x, float y, float z, float dx, float dz, float heading, int slot, int inset_slot,
                      float seq, REN_extrude_object* sink, const REN_ytest_buckets* terrain,
                      const REN_ytest_buckets* overlay, const REN_ytest_buckets* objects, const REN_ytest_tri*& tri);

// As above at the ground height, refusing (2) a point inside a runway or
// inside a pavement piece other than own (when own is given).
int splat_light_check_pavement(float x, float z, float heading, int slot, int inset_slot, float seq,
                               const REN_pavement_t* own, const REN_airport_t& airport, REN_extrude_object* sink,
                               const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                               const REN_ytest_buckets* objects, const REN_ytest_tri*& tri);

struct REN_runway_t;
struct apt_app_light_row;

// An approach bar at (x, y, z): raised off pavement; on pavement its inset
// substitutes, the first tested like any fixture, the rest draped beside it.
void splat_app_light(float x, float y, float z, float heading, int slot, float seq, REN_extrude_object* sink,
                     const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                     const REN_ytest_buckets* objects, const REN_ytest_tri*& tri, int probe_tag);

// The bars of a layout table out from the (displaced) threshold of one end
// (0 the end of corners 0 and 1), on a straight profile that rises over
// hills and bridges dips.
void splat_app_lights(const REN_runway_t* rwy, float displacement, int end, float heading,
                      const apt_app_light_row* table, float scale, float fallback_y, REN_extrude_object* sink,
                      const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                      const REN_ytest_buckets* objects, const REN_ytest_tri*& tri, int probe_tag);

// A buoy on open water only: not on an overlay or an object surface.
void splat_buoy(float x, float z, REN_extrude_object* sink, const REN_ytest_buckets* terrain,
                const REN_ytest_buckets* overlay, const REN_ytest_buckets* objects);

// Sits between the object-string builder and the job's sink: drops
// fixtures on object surfaces and sets the others on the terrain.
class light_object_placement_helper : public REN_extrude_object {
 public:
  obj_mod_struct* extrude_obj(float x, float y, float z, float heading, bool on_ground, float param,
                              obj_mod_struct* const* models, int count, float* out_y, float* out_angles,
                              int probe_slot, int seed) override;
  obj_mod_struct* extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                     obj_mod_struct* const* models, int count, float* out_xyz, float* out_angles,
                                     int probe_slot, int seed) override;

  REN_extrude_object* sink = nullptr;
  const REN_ytest_buckets* terrain = nullptr;
  const REN_ytest_buckets* objects = nullptr;
  const REN_ytest_buckets* overlay = nullptr;  // kept with the others, not read
  const REN_ytest_tri** tri = nullptr;
};
