#pragma once
// Up to 200 objects that outside programs place in the world with "OBJN"
// (which object file) and "OBJL" (where, how turned, on the ground, smoke).
// Between updates each object keeps moving at the rate its updates show.
#include <array>
#include <cstdint>

struct obj_mod_struct;

inline constexpr int net_object_count = 200;

struct net_object {
  int placed = 0;
  obj_mod_struct* object = nullptr;  // one reference held; null: not drawn
  float last_time = 0.0f;
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float roll_rate = 0.0f, pitch_rate = 0.0f, yaw_rate = 0.0f;
  float psi = 0.0f, theta = 0.0f, phi = 0.0f;
  float q[4] = {1.0f, 0.0f, 0.0f, 0.0f};
  int on_ground = 0;
  float smoke = 0.0f;
};

extern std::array<net_object, net_object_count> arr_objc;

// Moves and turns every object with an object file by dt seconds.
void net_objects_advance(float dt);
