#pragma once
// One cell of sky turned into cloud puffs: built on a pool worker from the
// region as it was published, kept as four-vertex sprites in a vertex
// buffer, re-sorted back to front each frame and drawn with one call. The
// bottom cells of the coarse grids also paint the radar's cloud and
// precipitation maps of their cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "utl/geoid.h"

class wxr_region_class;

// The cell to build; eleven 4-byte fields.
struct wxr_bucket_3d_descrip {
  std::int32_t lon_idx = 0, alt_idx = 0, lat_idx = 0;
  float west_lon = 0.0f, base_alt = 0.0f, south_lat = 0.0f;
  float east_lon = 0.0f, top_alt = 0.0f, north_lat = 0.0f;
  std::int32_t res_level = 0;
  std::int32_t make_maps = 0;
};
static_assert(sizeof(wxr_bucket_3d_descrip) == 44);

inline constexpr int wxr_bucket_max_puffs = 16384;
inline constexpr int wxr_puff_vertex_floats = 16;
inline constexpr int wxr_puff_bytes = 4 * wxr_puff_vertex_floats * 4;  // four vertices
static_assert(wxr_puff_bytes == 256);
// Puffs are only placed below this height (55,000 ft).
inline constexpr float wxr_bucket_ceiling_m = 16764.0f;
// Texture slots of the radar maps.
inline constexpr int wxr_map_tex_first_slot = 871;
inline constexpr int wxr_precip_tex_first_slot = 968;

class wxr_bucket_3d_class {
 public:
  using source_type = wxr_region_class;
  // The region as last published, for the builds queued now.
  static std::shared_ptr<const wxr_region_class> current_source();

  // Pool worker number worker (0: the main thread), from the region given
  // or, without one, the workers' frozen copy.
  wxr_bucket_3d_class(const wxr_bucket_3d_descrip& d, int worker);
  wxr_bucket_3d_class(const wxr_bucket_3d_descrip& d, int worker, const wxr_region_class& region);
  ~wxr_bucket_3d_class();
  wxr_bucket_3d_class(const wxr_bucket_3d_class&) = delete;
  wxr_bucket_3d_class& operator=(const wxr_bucket_3d_class&) = delete;

  // Main thread, once, when the bucket reaches its cell: the vertex and
  // index buffers and the map textures go to OpenGL.
  void finish_on_main_thread();

  void add_a_puff(float x, float y, float z, float size, float type, float variant, bool shader_sized,
                  const float* openness, float shade, float rnd);
  // Rewrites the index buffer back to front for the direction back (from
  // the scene towards the viewer), unless the order it holds still serves.
  void bucket_sort_per_frame(const float* back);
  // Draws the sorted puffs (inside the cloud render set-up).
  void bucket_plot_per_frame(int level, float cell_height);

  float west_lon = 0.0f, east_lon = 0.0f;
  float x_min = 0.0f, x_max = 0.0f;
  float base_alt = 0.0f, top_alt = 0.0f;
  float y_min = 0.0f, y_max = 0.0f;
  float south_lat = 0.0f, north_lat = 0.0f;
  float z_min = 0.0f, z_max = 0.0f;
  std::int32_t puff_count = 0;
  std::int32_t sorted_count = 0;  // the build order until the first sort
  // The back vector of the last sort, once there was one.
  bool sorted_once = false;
  float sorted_back[3] = {};
  float centre[3] = {};
  float radius = 0.0f;
  UTL_geoid frame;
  std::vector<float> puff_centres;
  std::vector<float> vertex_scratch;  // until the upload
  unsigned vbo = 0, ibo = 0;
  int map_tex_slot = 0;
  int precip_tex_slot = 0;
  std::int32_t res_level = 0;
  // Pictures waiting for the upload (S x S RGBA), empty when none.
  int map_side = 0;
  std::vector<std::uint8_t> map_pixels, precip_pixels;

 private:
  void build(const wxr_bucket_3d_descrip& d, int worker, const wxr_region_class& region);
  void build_maps(const wxr_region_class& region);
};

// Makes the modelview fit bucket b's frame; null pops what it pushed.
void wxr_bucket_set_coordinates(wxr_bucket_3d_class* b);

// The back-to-front order sorted for back vector sorted_for still serves
// for back: the two are within a quarter of a degree.
bool wxr_puff_order_holds(const float* sorted_for, const float* back);

// The precipitation colour index of a ratio (0: none, 1..4 green to red)
// and the cloud-map texel of a type ratio.
int wxr_precip_index(float precip_rat);
void wxr_cloud_texel(float type_rat, std::uint8_t out[4]);
void wxr_precip_texel(float precip_rat, std::uint8_t out[4]);
