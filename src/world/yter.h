#pragma once
// The terrain probe: height, slope, surface and friction of the ground
// under a point of the local frame. Each caller names a probe cache (the
// checker) so its last result stays apart from everyone else's; aircraft
// on different threads use different checkers.
//
// Until the scenery meshes exist the ground is the planet's sphere at a
// settable elevation with one surface everywhere.

// Surface codes of a probe.
enum yter_surface : int {
  yter_none = 0,
  yter_water = 1,
  yter_concrete = 2,
  yter_asphalt = 3,
  yter_grass = 4,
  yter_dirt = 5,
  yter_gravel = 6,
  yter_lakebed = 7,
  yter_snow = 8,
  yter_shoulder = 9,
  yter_blastpad = 10,
  yter_ground = 11,
  yter_object = 12,
};

// Probe caches of the flight model.
inline constexpr int yter_checker_acf = 108;         // + slot
inline constexpr int yter_checker_tire = 129;        // + 10 * slot + gear
inline constexpr int yter_checker_part = 330;        // + 95 * slot + contact point
inline constexpr int yter_checker_look_ahead = 2732; // + slot
inline constexpr int yter_checkers = 2752;

class yter_class {
 public:
  // The flat ground: elevation above the sphere (m) and its surface.
  float flat_elevation_mtr = 0.0f;
  int flat_surface = yter_asphalt;

  // Local y of the terrain (objects included) under (x, z), m.
  float ret_ter_y_full(double x, double y, double z, int checker);
  // The same, also giving the hit point, the unit surface normal and the
  // surface's velocity.
  float ret_ter_y_full(double x, double y, double z, int checker, float point[3], float normal[3],
                       float velocity[3]);
  // Terrain height under (x, z).
  float ret_ter_y_hs(double x, double z, int checker);
  // Terrain elevation above the planet's sphere (m) at a longitude and
  // latitude in degrees.
  float ret_ele_with_lonlat_hs(double lon, double lat, int checker);

  // Friction coefficients of the surface the checker last found: part
  // contact, rolling and braking, scaled by the design of the slot.
  void ret_fric_cos(int slot, int checker, float* f_part, float* f_roll, float* f_brake);
  int wheels_are_wet(int checker) const;
  int wheels_are_puffy(int checker) const;
  int get_surface_for_find(int checker) const;

 private:
  int surface_of(int checker) const;
  int last_surface[yter_checkers] = {};
};

extern yter_class yter;
