#pragma once
// Ground that is not terrain: the decks of moving vessels and the hard
// surfaces of placed objects that move with their animations. Objects are
// probed only on the main thread, because probing evaluates their
// animations through published values; elsewhere nothing is hit.
#include <cstdint>

#include "tiles/ren_quadtree.h"

struct obj_mod_struct;

// The vessel slots the full probe tests, in order: carrier, frigate, oil
// rig, oil platform.
inline constexpr int yter_vessel_slots[] = {0, 1, 17, 18};

// One vessel as the probe sees it (local frame, degrees).
struct yter_vessel {
  const obj_mod_struct* obj = nullptr;  // null: nothing to hit
  float position[3] = {};
  float velocity[3] = {};
  float psi = 0.0f, theta = 0.0f, phi = 0.0f;
  float rates[3] = {};  // w0, w1, w2 as the vessel table keeps them
};

// The vessel of a slot of the moving-scenery table.
yter_vessel yter_vessel_at(int slot);

// Vertical segment test through (x, y +- 100, z) against one vessel. On a
// hit writes point, unit normal, deck velocity at the probe point and the
// surface code, and returns 1; else 0 with the outputs untouched.
int hit_one_obj(const yter_vessel& v, double x, double y, double z, float point[3], float normal[3],
                float velocity[3], std::int32_t* surface);

// Velocity of the deck at the local point p of a vessel turning at its
// rates about its position.
void yter_deck_velocity(const yter_vessel& v, const float p[3], float out[3]);

// The search of one tile's animated objects, in the tile frame.
struct object_ytest {
  float probe_x = 0.0f, probe_z = 0.0f;
  float window_top = 0.0f;     // probe height + 3000
  float window_bottom = 0.0f;  // rises to each accepted hit
  float probe_y = 0.0f;        // caller's y plus the margin
  float normal[3] = {};
  float point[3] = {};
  std::int32_t surface = 0;
  std::int32_t hit = 0;
  std::int32_t checker = 0;
};

// Visits a node of the tile's object quadtree and its children; the search
// ends with the highest accepted hard surface in the window.
void iterate_cull_node(const REN_quadtree<scene_objct_traits>::Node* node, object_ytest& search);
