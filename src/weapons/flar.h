#pragma once
// Chaff, flares and parachute flares dispensed by the aircraft, and the
// decoying of homing missiles.
#include <vector>

enum flar_kind : int { flar_chaff = 0, flar_flare = 1, flar_parachute = 2 };

struct flare_struct {
  int owner = 0;
  int kind = 0;
  int active = 0;
  float age = 0.0f;
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Entries are reused once inactive and the table never shrinks, so a
// missile's decoy index stays valid for the run.
extern std::vector<flare_struct> vec_flare;

class flar_class {
 public:
  // Dispenses one object of the kind from aircraft slot p.
  void make_chaff_flare(int p, int kind);
  // Moves chaff and flares and retires burnt-out ones, once per frame.
  void calc_chaff_flare_per_frame();
  // Draws the smoke trails of burning flares.
  void plot_chaff_flare_per_render();
  // A decoy of the kind within 500 m of the aim point draws the missile
  // that holds index *j: an active entry *j replaces the aim point and
  // speed; otherwise the last qualifying entry becomes *j for the next call.
  // Reads the table only, from any flight-model worker.
  void chase_a_flare(int* j, float* x, float* y, float* z, float* speed, int kind) const;
  // Whether entry j exists and still burns.
  bool decoy_active(int j) const;
};

extern flar_class flar;
