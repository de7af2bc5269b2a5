#pragma once
// The local Cartesian frame on a spherical planet: metres, right-handed,
// x east, y up, z south, origin on the surface at the centre of a block of
// whole one-degree tiles (the region). Single-precision coordinates stay
// accurate only near the origin, so the global frame re-centres on the
// user's aircraft as it nears the region's edge.
#include <cstdint>
#include <vector>

#include "utl/scenery_shift.h"
#include "utl/stats.h"

struct UTL_geoid;

class UTL_geoid_listener {
 public:
  // q0..q3: the rotation from the old frame to the new one as a quaternion.
  virtual void notify_shift(UTL_geoid& frame, scenery_shift_t kind, int old_west, int old_south,
                            int new_west, int new_south, int d_west, int d_south, float q0, float q1,
                            float q2, float q3) = 0;

 protected:
  ~UTL_geoid_listener() = default;
};

// The user aircraft is given scenery files only below this elevation.
inline constexpr float geoid_file_altitude_limit_mtr = 30480.0f;

struct UTL_geoid {
  std::int32_t planet = 0;     // 0 Earth, 1 Mars
  float gm = 0.0f;             // gravitational parameter, m^3/s^2
  double radius = 0.0;         // metres
  float nm_per_deg = 0.0f;     // nautical miles per degree of latitude
  float deg_per_mtr = 0.0f;
  float mtr_per_deg = 0.0f;
  bool files_wanted = false;   // below the file altitude limit at the last check_ref
  float west = 0.0f;
  std::int32_t west_i = 0;     // the region's corner longitude
  double lat_rad = 0.0;        // centre
  float south = 0.0f;
  std::int32_t south_i = 0;    // the region's corner latitude
  double lon_rad = 0.0;        // centre
  float east = 0.0f;
  std::int32_t width = 0;      // whole degrees of longitude
  double sin_lat = 0.0;
  float north = 0.0f;
  std::int32_t height = 0;     // whole degrees of latitude
  double cos_lat = 0.0;
  float lon_ctr = 0.0f;
  float lat_ctr = 0.0f;
  float x_min = 0.0f;  // local x of the west and east edges at their widest
  float x_max = 0.0f;
  float z_min = 0.0f;  // local z of the north and south edges
  float z_max = 0.0f;
  std::vector<UTL_geoid_listener*> listeners;  // not owned

  void lle_to_xyz(double lon, double lat, double ele, float& x, float& y, float& z) const;
  // lon comes back in [-180, 180].
  void xyz_to_lle(double x, double y, double z, double& lon, double& lat, double& ele) const;

  // Centres a private frame on a point, keeping its size and corner.
  void set_center(float lon, float lat);
  // The re-centring test with the user aircraft's position; shifts when due.
  void check_ref(float lon, float lat);
  // Moves the region's corner; on the global frame also halts the pool and
  // reloads and shifts the scenery region.
  void exec_shift(int new_west, int new_south, scenery_shift_t kind);
  void add_listener(UTL_geoid_listener* listener);
  // Rotates (x, y, z) in place by a frame-change quaternion q (w first); a
  // point (is_direction 0) is taken about the planet's centre.
  void shift_xyz_quat(const float q[4], float* x, float* y, float* z, int is_direction) const;

  // Selects planet 0 (Earth) or 1 (Mars); when it differs from the planet
  // loaded, switches everything that depends on it, reading the planet's
  // navigation data when nav is nonzero. Main thread, global frame. Any
  // other planet index is fatal.
  void set_geoid_to_planet(int planet_index, int nav);

  float get_max_tile_vis_mtr(float view_height) const;
  bool want_files_for_region() const;
  void reset_files_for_region();

 private:
  // Every field that follows from the centre and the region size.
  void place_center(float lon, float lat);
};

// The frame of the world.
extern UTL_geoid geoid;

// Tunable: above zero, the farthest visible tile distance in metres, forced.
extern UTL_stat g_override_geoid_vis_limit;

// Fills the column-major matrix m that maps coordinates of frame from into
// frame to.
void UTL_geoid_make_matrixd(const UTL_geoid& to, const UTL_geoid& from, double m[16]);
void UTL_geoid_make_matrixf(const UTL_geoid& to, const UTL_geoid& from, float m[16]);
