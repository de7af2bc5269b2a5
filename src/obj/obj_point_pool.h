#pragma once
// The vertex store of one object: triangle vertices (x, y, z, normal, s, t)
// then line vertices (x, y, z, r, g, b) in one float array, and the vertex
// index list that triangle and line ranges address. Line ranges count line
// vertices from the first line vertex, so adding triangle vertices never
// moves them.
#include <cstdint>
#include <vector>

struct obj_vbo_struct;

inline constexpr int obj_floats_per_vt = 8;
inline constexpr int obj_floats_per_line = 6;

class OBJ_point_pool {
 public:
  // Sizes the array for the counts; new floats are 0, fewer truncate.
  void set_counts(int32_t vt, int32_t lines);
  void set_nth_st(int32_t n, const float v[obj_floats_per_vt]);
  void set_nth_rgb(int32_t n, const float v[obj_floats_per_line]);
  void set_nth_normal(int32_t n, float nx, float ny, float nz);
  void get_nth_vertex(int32_t n, float out[3]) const;
  void get_nth_st(int32_t n, float out[2]) const;
  // Adds a triangle vertex after the last one (before the line vertices) or
  // a line vertex at the end; returns its index among its kind.
  int32_t append_st(const float v[obj_floats_per_vt]);
  int32_t append_rgb(const float v[obj_floats_per_line]);
  // The vertices, or null when there are none or the copy was dropped.
  float* fetch_pool_data();
  float* get_raw_data_pre_purge() { return data.data(); }
  // Drops the system-memory copy; counts and bounds stay.
  void purge_copy();
  // Gives back the buffers (the last pool of a shared record deletes them)
  // and empties the pool. A thread with a current GL context.
  void clear();
  ~OBJ_point_pool() { clear(); }
  OBJ_point_pool() = default;
  OBJ_point_pool(const OBJ_point_pool&) = delete;
  OBJ_point_pool& operator=(const OBJ_point_pool&) = delete;

  // Builds one shared buffer record for every pool of the chain from first
  // (through next_pool) that has none yet; pools already built are left
  // alone. A thread with a current GL context.
  static void build_vbos(OBJ_point_pool* first);
  // Points the vertex arrays at the triangle vertices (texture coordinates
  // on every unit of tex_mask) or at the line vertices, and binds the
  // index buffer. Main thread, while drawing.
  void setup_vbo_tris(uint8_t tex_mask);
  void setup_vbo_lines();
  // Where index start of the list lies for a draw call after a set-up: an
  // offset into the bound index buffer, or an address in memory.
  const void* index_address(int32_t start) const;
  // The box and sphere of the vertices at rest (obj_bounds.cpp).
  void calc_bounds();
  // Widens the sphere and box by a light at (x, y, z).
  void accum_lite_for_bounds(float x, float y, float z);

  std::vector<float> data;
  int32_t vt_count = 0;
  int32_t line_count = 0;
  obj_vbo_struct* vbo = nullptr;  // the shared buffer record, null until built
  int32_t vbo_vert_offset = 0;
  intptr_t vbo_index_base = 0;
  std::vector<uint32_t> indices;
  OBJ_point_pool* next_pool = nullptr;  // not owned
  float bbox_min[3] = {};
  float bbox_max[3] = {};
  float sphere[4] = {};
};
