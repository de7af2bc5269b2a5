/*
 * Flattens an object's indexed geometry into plain float arrays. The level functions walk the
 * level's triangle commands through the pool's index list, so a shared vertex comes out once for
 * each index that names it; the draped and hard functions read lists the object already holds
 * without indices. The placing functions build one matrix per call and put each position through
 * it. No state is kept between calls, and the output vectors belong to the caller.
 */
#include "obj/obj_tris.h"

#include "obj/obj_registry.h"
#include "ogl/ogl_matrix_utils.h"

// The default of 36 indices is 12 triangles.
UTL_stat obj_tiny_obj_cutoff("instance/tiny_obj_cutoff", stat_control, 36.0f);

namespace {

constexpr int draped_floats_per_vt = 5;

// Moved to (x, y, z), then turned to the heading, pitched and rolled, as
// the object is placed everywhere else; an angle of 0 is skipped.
void placement_matrix(float m[16], float x, float y, float z, float heading, float pitch, float roll)
{
  setIdentityMatrixf(m);
  applyTranslationf(m, x, y, z);
  if (heading != 0.0f) applyRotationf(m, heading, 0.0f, -1.0f, 0.0f);
  if (pitch != 0.0f) applyRotationf(m, pitch, 1.0f, 0.0f, 0.0f);
  if (roll != 0.0f) applyRotationf(m, roll, 0.0f, 0.0f, -1.0f);
}

// With w = 1 the matrix's translation applies, as a position needs; with w = 0 it drops out, as a
// normal needs.
void place(const float m[16], const float* in, float w, float* out)
{
  const float v[4] = {in[0], in[1], in[2], w};
  float r[4];
  multMatrixVecf(m, v, r);
  out[0] = r[0], out[1] = r[1], out[2] = r[2];
}

// The triangle vertex an index-list position names, or null when the
// position or the vertex lies outside what the pool holds.
const float* tri_vertex(const OBJ_point_pool& pool, const float* verts, int64_t pos)
{
  if (pos < 0 || static_cast<size_t>(pos) >= pool.indices.size()) return nullptr;
  const uint32_t v = pool.indices[static_cast<size_t>(pos)];
  if (v >= static_cast<uint32_t>(pool.vt_count)) return nullptr;
  return verts + static_cast<size_t>(v) * obj_floats_per_vt;
}

// Calls f with every triangle vertex of the level's triangle commands.
template <typename F>
void for_each_tri_vertex(const obj_mod_struct& obj, const obj_lod_struct& lod, const float* verts, F f)
{
  for (const vec_act_struct& c : lod.cmds) {
    if (c.cmd != obj_cmd_tris || c.argi(1) <= 0) continue;
    // The sum is taken in 64 bits, so a start plus offset beyond int32 reaches tri_vertex's range
    // check instead of overflowing.
    for (int64_t j = 0; j < c.argi(1); ++j)
      if (const float* v = tri_vertex(obj.pool, verts, int64_t{c.argi(0)} + j)) f(v);
  }
}

// The pool's triangle vertices while its system-memory copy is there.
const float* tri_data(const obj_mod_struct* obj)
{
  if (!obj || obj->pool.vt_count == 0) return nullptr;
  const std::vector<float>& data = obj->pool.data;
  // vt_count alone does not prove the floats are there: OBJ_build_vbos purges the copy of objects
  // not flagged to keep it.
  if (data.size() < static_cast<size_t>(obj->pool.vt_count) * obj_floats_per_vt) return nullptr;
  return data.data();
}

}  // namespace

void obj_get_triangles_raw(const obj_mod_struct* obj, const obj_lod_struct* lod, std::vector<float>& out)
{
  // Cleared before the checks, so a missing object or level leaves an empty array, not the
  // caller's old triangles.
  out.clear();
  const float* verts = tri_data(obj);
  if (!verts || !lod) return;
  for_each_tri_vertex(*obj, *lod, verts, [&out](const float* v) { out.insert(out.end(), v, v + obj_floats_per_vt); });
}

void obj_get_lod_triangles_dumb(const obj_mod_struct* obj, const obj_lod_struct* lod, float x, float y, float z,
                                float heading, float pitch, float roll, std::vector<float>& out)
{
  out.clear();
  const float* verts = tri_data(obj);
  if (!verts || !obj->lods || !lod) return;
  float m[16];
  placement_matrix(m, x, y, z, heading, pitch, roll);
  size_t n = 0;
  // Counting first lets the array be sized once. The second walk applies the same checks, so it
  // fills exactly n vertices: two intact triangles give n = 6 and 48 floats.
  for_each_tri_vertex(*obj, *lod, verts, [&n](const float*) { ++n; });
  if (n == 0) return;
  out.resize(n * obj_floats_per_vt);
  float* o = out.data();
  for_each_tri_vertex(*obj, *lod, verts, [&o, &m](const float* v) {
    place(m, v, 1.0f, o);
    place(m, v + 3, 0.0f, o + 3);
    o[6] = v[6], o[7] = v[7];
    o += obj_floats_per_vt;
  });
}

void obj_get_draped_triangles(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch,
                              float roll, std::vector<float>& out)
{
  if (!obj || obj->draped_tris.empty()) return;
  float m[16];
  placement_matrix(m, x, y, z, heading, pitch, roll);
  const size_t n = obj->draped_tris.size() / draped_floats_per_vt;
  // Five floats become eight: 30 floats are 6 vertices, and 30 * 8 / 5 = 48.
  out.resize(obj->draped_tris.size() * obj_floats_per_vt / draped_floats_per_vt);
  for (size_t i = 0; i < n; ++i) {
    const float* v = obj->draped_tris.data() + i * draped_floats_per_vt;
    float* o = out.data() + i * obj_floats_per_vt;
    place(m, v, 1.0f, o);
    o[6] = v[3], o[7] = v[4];
  }
}

void obj_get_static_hard_triangles(const obj_mod_struct* obj, float x, float y, float z, float heading,
                                   float pitch, float roll, std::vector<float>& points, std::vector<int32_t>& codes)
{
  if (!obj || obj->hard_tris.empty()) return;
  float m[16];
  placement_matrix(m, x, y, z, heading, pitch, roll);
  codes = obj->hard_surfaces;
  points.resize(obj->hard_tris.size());
  // The bound skips an incomplete last position.
  for (size_t i = 0; i + 3 <= obj->hard_tris.size(); i += 3)
    place(m, obj->hard_tris.data() + i, 1.0f, points.data() + i);
}
