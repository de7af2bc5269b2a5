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
