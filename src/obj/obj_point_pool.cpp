/*
 * Keeps triangle and line vertices back to back in one float array, 8 floats for a triangle vertex
 * and 6 for a line vertex. Line offsets depend on vt_count, so the count and the array must change
 * together. The setters and getters do not check the index, and they need the copy that purge_copy
 * drops while leaving the counts standing.
 */
#include "obj/obj_point_pool.h"

#include <algorithm>

#include "obj/obj_vbo.h"

namespace {

size_t vt_floats(int32_t n) { return static_cast<size_t>(n) * obj_floats_per_vt; }
size_t line_floats(int32_t n) { return static_cast<size_t>(n) * obj_floats_per_line; }

}  // namespace

void OBJ_point_pool::set_counts(int32_t vt, int32_t lines)
{
  vt_count = std::max(vt, 0);
  line_count = std::max(lines, 0);
  // Two triangle and three line vertices take 2 * 8 + 3 * 6 = 34 floats.
  data.resize(vt_floats(vt_count) + line_floats(line_count), 0.0f);
}

void OBJ_point_pool::set_nth_st(int32_t n, const float v[obj_floats_per_vt])
{
  std::copy(v, v + obj_floats_per_vt, data.begin() + static_cast<std::ptrdiff_t>(vt_floats(n)));
}

void OBJ_point_pool::set_nth_rgb(int32_t n, const float v[obj_floats_per_line])
{
  std::copy(v, v + obj_floats_per_line,
            data.begin() + static_cast<std::ptrdiff_t>(vt_floats(vt_count) + line_floats(n)));
}

void OBJ_point_pool::set_nth_normal(int32_t n, float nx, float ny, float nz)
{
  float* p = data.data() + vt_floats(n) + 3;
  p[0] = nx, p[1] = ny, p[2] = nz;
}

void OBJ_point_pool::get_nth_vertex(int32_t n, float out[3]) const
{
  const float* p = data.data() + vt_floats(n);
  out[0] = p[0], out[1] = p[1], out[2] = p[2];
}

void OBJ_point_pool::get_nth_st(int32_t n, float out[2]) const
{
  const float* p = data.data() + vt_floats(n) + 6;
  out[0] = p[0], out[1] = p[1];
}

int32_t OBJ_point_pool::append_st(const float v[obj_floats_per_vt])
{
  // The insert shifts the line floats up by 8, and raising vt_count moves their computed start by
  // the same amount.
  data.insert(data.begin() + static_cast<std::ptrdiff_t>(vt_floats(vt_count)), v, v + obj_floats_per_vt);
  return vt_count++;
}

int32_t OBJ_point_pool::append_rgb(const float v[obj_floats_per_line])
{
  data.insert(data.end(), v, v + obj_floats_per_line);
  return line_count++;
}

float* OBJ_point_pool::fetch_pool_data()
{
  if ((vt_count == 0 && line_count == 0) || data.empty()) return nullptr;
  return data.data();
}

void OBJ_point_pool::purge_copy()
{
  // Swapping with an empty vector gives the memory back; clearing the vector would keep its
  // capacity.
  std::vector<float>().swap(data);
  std::vector<uint32_t>().swap(indices);
}

void OBJ_point_pool::clear()
{
  // Only built pools were counted in.
  if (vbo) obj_geometry_bytes.value -= static_cast<float>(obj_pool_vertex_bytes(*this));
  // The byte total above is worked out from the pool, so it comes before the emptying.
  purge_copy();
  std::fill(sphere, sphere + 4, 0.0f);
  vt_count = line_count = 0;
  obj_release_vbo(vbo);
  vbo = nullptr;
  vbo_vert_offset = 0;
  vbo_index_base = 0;
}
