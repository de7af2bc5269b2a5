#pragma once
// The terrain probe: height, slope, motion and surface of the ground under
// a point of the local frame. Every call names a checker, a small integer
// that owns one cached terrain triangle and one current surface, so a
// caller that moves a little between calls is answered without a search.
// A checker belongs to one thread at a time and to one kind of probe:
// hi-speed (terrain mesh only) or full (vessels, the plug-in override,
// objects, hard triangles, then the terrain and its overlays). Where no
// loaded tile answers, the ground is the sea-level sphere of the frame.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "world/yter_surfaces.h"

class REN_region;
struct REN_degree;

// Named surface codes (indices of the surface table).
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

// Checker numbers. Hi-speed: 2 to 107 and 2732 to 2786; all others full.
inline constexpr int yter_checker_place = 0;          // full: placing an aircraft
inline constexpr int yter_checker_camera = 1;         // full: the view camera
inline constexpr int yter_checker_birds = 2;
inline constexpr int yter_checker_deer = 3;
inline constexpr int yter_checker_drop = 4;           // region-load drops, sky-dome blend
inline constexpr int yter_checker_flares = 6;
inline constexpr int yter_checker_boat = 7;           // + 5 * boat + 0..4
inline constexpr int yter_checker_balloon = 72;       // + 5 * balloon
inline constexpr int yter_checker_acf = 108;          // full: + slot
inline constexpr int yter_checker_tire = 129;         // full: + 10 * slot + gear
inline constexpr int yter_checker_part = 330;         // full: + 95 * slot + contact point
inline constexpr int yter_checker_weapon = 2231;      // full: + 25 * slot + weapon
inline constexpr int yter_checker_look_ahead = 2732;  // + slot
inline constexpr int yter_checker_general = 2753;     // main-thread odd jobs
inline constexpr int yter_checker_worker = 2754;      // + pool worker
inline constexpr int yter_checkers = 2787;            // built in; plug-in probes follow
// Plug-in probes beyond which allocation fails.
inline constexpr int yter_max_plugin_checkers = 8192;

// One checker's cache; 64-byte aligned so checkers of different threads
// never share a cache line.
struct alignas(64) yter_checker_entry {
  std::int32_t checker_surface = 0;         // surface the last probe found
  std::int32_t checker_cached = 0;          // 1: checker_tri may be used
  std::int32_t checker_cached_surface = 0;  // surface of checker_tri
  float checker_tri[9] = {};                // p0, p1, p2 in the local frame
};

class yter_class {
 public:
  yter_class();
  yter_class(const yter_class&) = delete;
  yter_class& operator=(const yter_class&) = delete;

  // Hi-speed height of the terrain under the local point (x, z); the
  // second form also writes the unit ground normal.
  float ret_ter_y_hs(double x, double z, int checker);
  float ret_ter_y_hs(double x, double z, int checker, float normal[3]);
  // The same for a point of a tile's frame, answered as a y of that frame.
  float degree_ret_ter_y_hs(const REN_degree* tile, double x, double z, int checker);
  float degree_ret_ter_y_hs(const REN_degree* tile, double x, double z, int checker, float normal[3]);
  // Elevation above the sea-level sphere at a longitude and latitude in
  // degrees, by the hi-speed probe.
  float ret_ele_with_lonlat_hs(double lon, double lat, int checker);

  // Full probe of the ground under (x, z) seen from height y: writes a
  // point on the ground plane, the unit normal and the ground velocity, and
  // returns the ground height at (x, z) with the surface's bumps.
  float ret_ter_y_full(double x, double y, double z, int checker, float point[3], float normal[3],
                       float velocity[3]);
  float ret_ter_y_full(double x, double y, double z, int checker);

  // The terrain search of both kinds: 1 when a terrain triangle of the
  // region contains (x, z), after filling the checker's cache and surface.
  int find_in_reg(const REN_region& region, double x, double z, int checker);
  // Fatal when a checker is used with the other kind of probe.
  void chek_yter_type(int checker, int is_full) const;
  // One more full checker for a plug-in; -1 (logged) when none is left.
  // Main thread.
  int allocate_new_checker();
  // Forgets every cached triangle; a tile calls it when it goes away.
  void clear_all_checkers();

  // Surface table (any thread).
  int make_surface_code(float freq1, float amp1, float freq2, float amp2, float spare, int noisy, int puffy);
  int make_surface_code_from_name(const std::string& name, int default_code) const;
  const yter_surface_table& surfaces() const { return surfaces_; }

  // Queries on the checker's current surface.
  int wheels_are_on_rwy(int checker) const;
  int wheels_are_wet(int checker) const;
  int wheels_are_noisy(int checker) const;
  int wheels_are_puffy(int checker) const;
  int get_surface_for_find(int checker) const;
  // Sliding, rolling and braking friction of the checker's surface under
  // the aircraft of a slot.
  void ret_fric_cos(int slot, int checker, float* slide, float* roll, float* brake) const;
  // Whether the terrain at (x, z) is water; ground near or past the edge of
  // the loaded area, or with no terrain triangle, counts as water.
  int terrain_is_wet(double x, double z, int checker);

  // Number of checkers; valid checkers are below it.
  int checker_count() const { return count_.load(std::memory_order_acquire); }
  // A valid checker's entry.
  const yter_checker_entry& checker(int c) const { return entries_[c]; }

 private:
  bool valid(int c) const { return static_cast<unsigned>(c) < static_cast<unsigned>(checker_count()); }
  // Logs a checker that is out of range; the probe then answers the sphere.
  bool reject(int c) const;
  int surface_of(int c) const;
  const surface_info_t& surface_record(int c) const { return surfaces_.record(surface_of(c)); }
  float full_probe(double x, double y, double z, int c, float point[3], float normal[3], float velocity[3]);

  yter_surface_table surfaces_;
  std::unique_ptr<yter_checker_entry[]> entries_;
  std::atomic<int> count_{yter_checkers};
  std::mutex allocate_lock_;
};

extern yter_class yter;
