#pragma once
// The weather region: the weather source and its settings, the state of the
// real-weather download, the cloud-puff preferences, and a 17 x 17 grid of
// envelopes around the user's aircraft that every weather query
// interpolates.
#include <atomic>
#include <cstdint>
#include <memory>

#include "weather/wxr_envelope.h"

inline constexpr int wxr_grid_size = 17;
inline constexpr int wxr_octaves = 6;
// The highest random seed: 255 cubed.
inline constexpr int wxr_seed_max = 255 * 255 * 255;

// Weather sources (wxr_init_type).
enum wxr_init_kind : std::int32_t {
  wxr_init_uniform = 0,
  wxr_init_random = 1,
  wxr_init_paint = 2,
  wxr_init_real = 3,
  wxr_init_master = 4
};

// Kinds of num_pufs_from_region.
enum wxr_puf_kind : int { wxr_puf_point = 0, wxr_puf_column = 1, wxr_puf_layers = 2 };

// A plain class copied whole: no virtual table, nothing owned.
class wxr_region_class {
 public:
  // The start weather on Earth with seed 0.
  wxr_region_class();
  // The start-up state on a planet (0 Earth, 1 Mars), with a random seed
  // of its own.
  explicit wxr_region_class(std::int32_t planet);

  float octave_lon_freq[wxr_octaves] = {};  // per degree of longitude
  float octave_alt_freq[wxr_octaves] = {};  // per metre of altitude
  float octave_lat_freq[wxr_octaves] = {};  // per degree of latitude
  float octave_amp[wxr_octaves] = {};

  std::int32_t wxr_init_type = wxr_init_uniform;
  std::int32_t wxr_seed = 0;  // 0 .. wxr_seed_max
  // Random-weather sliders, 0..1.
  float coverage_rat = 0.5f;
  float intensity_rat = 0.5f;
  float temperature_rat = 0.5f;
  float cell_size_rat = 0.5f;
  float random_rat = 0.0f;

  std::int32_t rwx_download_selected = 0;  // the user wants real weather fetched
  std::int32_t rwx_downloading = 0;        // a transfer is under way
  float rwx_next_time = 0.0f;              // elapsed seconds when the next fetch may start
  float rwx_percent_done = 0.0f;           // -1 while the size is unknown

  std::int32_t wxr_regen_all = 0;    // refill every cell this frame
  std::int32_t wxr_changed = 0;      // the clouds must be rebuilt
  std::int32_t wxr_changed_net = 0;  // wxr_changed, kept until the shared state has sent it

  float cloud_pref_alpha = 0.5f;   // opacity of cloud puffs, 0..1
  float cloud_pref_number = 0.5f;  // number of cloud puffs, 0..1
  float cloud_pref_radius = 0.5f;  // size of cloud puffs, 0..1

  float lon_min = 0.0f, lon_max = 0.0f;  // degrees
  float lat_min = 0.0f, lat_max = 0.0f;

  // [i][j]: i west to east, j south to north; the points are the corners.
  wxr_envelope_class wxr_grid[wxr_grid_size][wxr_grid_size];
  wxr_envelope_class uniform_env;  // the weather the user sets for the world

  // The weather at a longitude and latitude (degrees), interpolated.
  void get_env_in_region(float lon, float lat, wxr_envelope_class* out) const;

  // How cloudy a place is and where its layers sit; returns the number of
  // values written to heights.
  int num_pufs_from_region(int kind, float lon, float lat, float alt_msl, float ground_msl, float* cloud_rat,
                           float* type_rat, float* precip_rat, int* cloud_class, float* heights,
                           int max_heights) const;

  // The region's own step each frame: the external-visual mode, the
  // real-weather download and the reading of its file.
  void wxr_region_per_frame();

  // The Weather window, drawn and edited in one call per frame.
  void wxr_region_wind();
  // The map of the region in a box (window pixels); keeps the pointer's
  // ground position while the button is held on it.
  void wxr_region_plot_map(float x1, float y1, float x2, float y2);

  // Grid position of a place: fractional index 0..16 and the lower corner
  // index 0..15, along longitude (fx, i0) and latitude (fz, j0).
  void grid_coords(float lon, float lat, float& fx, int& i0, float& fz, int& j0) const;
  // Longitude and latitude of a grid point.
  float grid_lon(int i) const { return lon_min + static_cast<float>(i) * (lon_max - lon_min) / 16.0f; }
  float grid_lat(int j) const { return lat_min + static_cast<float>(j) * (lat_max - lat_min) / 16.0f; }

  // Puts env into every grid cell and into the uniform weather.
  void fill_all(const wxr_envelope_class& env);
};

// One place of a region asked about again and again, as a cloud build asks
// at several heights over the same spot: the grid weights are found once,
// and a layer's noise, which depends on the place and the layer's middle
// height only, is worked out once per middle. Each answer is the one
// num_pufs_from_region gives.
class wxr_puf_place {
 public:
  wxr_puf_place(const wxr_region_class& region, float lon, float lat);
  int num_pufs(int kind, float alt_msl, float ground_msl, float* cloud_rat, float* type_rat, float* precip_rat,
               int* cloud_class, float* heights, int max_heights);

 private:
  float layer_noise(int layer, float middle);

  const wxr_region_class* region_;
  float lon_, lat_;
  float fx_, fz_;
  int i0_, j0_;
  struct noise_memo {
    bool set = false;
    float middle = 0.0f, noise = 0.0f;
  } memo_[wxr_layers];
};

// The region the main thread reads and writes all frame long.
inline wxr_region_class wxr_region_master_reference;
// The region as it stood at the last publication, for worker threads; it
// stays unchanged until the publication after next.
inline std::atomic<const wxr_region_class*> wxr_region_threaded_access{nullptr};

// Creates both regions for the planet at start-up, the master first.
void wxr_region_create(std::int32_t planet);

// Keeps the master grid around the user's aircraft: the coarsest cloud
// grid's window origin (longitude, altitude, latitude) against the one of
// its last move, with the edges already set from that window; shifts by
// whole coarse cells and refills what became exposed, or everything.
void wxr_region_upkeep(wxr_region_class& r, const int now[3], const int last[3]);
// Publishes the master as the frozen copy for worker threads.
void wxr_region_publish();
// The region as last published, held for as long as a long build needs it
// (the frozen copies are reused two publications later). Main thread.
std::shared_ptr<const wxr_region_class> wxr_region_snapshot();
