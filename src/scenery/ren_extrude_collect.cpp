/*
 * Gathers whatever a builder writes as a bare triangle list, three floats a corner, together with
 * a bounding box of the points. Patches and indexed surfaces are unrolled into corners as they
 * arrive. The indexed patch call only lends scratch memory for the caller to fill, and the
 * triangles of such geometry come in through the surface call.
 */
#include "scenery/ren_extrude_sinks.h"

void REN_extrude_collect::widen(const float* p)
{
  for (int i = 0; i < 3; ++i) {
    if (p[i] < bounds_min[i]) bounds_min[i] = p[i];
    if (p[i] > bounds_max[i]) bounds_max[i] = p[i];
  }
}

void REN_extrude_collect::push(const float* p) { triangles.insert(triangles.end(), p, p + 3); }

void REN_extrude_collect::extrude_patch(int type, int count, float* xyz, float*, float*, float*, float*, int, float,
                                        float)
{
  // Calls that only set a mode or end a group carry no points and end here.
  if (xyz == nullptr || count <= 0) return;
  for (int i = 0; i < count; ++i) widen(xyz + 3 * i);
  auto v = [xyz](int i) { return xyz + 3 * i; };
  switch (type) {
    case patch_tris:
      for (int i = 0; i + 2 < count; i += 3) push(v(i)), push(v(i + 1)), push(v(i + 2));
      break;
    case patch_tri_strip:
    // Both strips list corners in the same zigzag, so four points give 0 1 2 and 1 3 2 either way.
    case patch_quad_strip:
      // Odd triangles swap their last two corners to keep one winding.
      for (int i = 2; i < count; ++i) {
        push(v(i - 2));
        if (i % 2 == 0)
          push(v(i - 1)), push(v(i));
        else
          push(v(i)), push(v(i - 1));
      }
      break;
    case patch_tri_fan:
      for (int i = 2; i < count; ++i) push(v(0)), push(v(i - 1)), push(v(i));
      break;
    case patch_quads:
      // Each four corners split along the diagonal from the first to the third; leftover corners
      // are dropped.
      for (int k = 0; k + 3 < count; k += 4) {
        push(v(k)), push(v(k + 1)), push(v(k + 2));
        push(v(k)), push(v(k + 2)), push(v(k + 3));
      }
      break;
    default:
      break;
  }
}

void REN_extrude_collect::extrude_patch_indexed(int vertex_count, int index_count, const float*, float** xyz,
                                                float** normals, float** colours, float** st1, float** st2,
                                                int** indices, int* base, int* stride, float, float)
{
  // With normals and st1 the stride is 8 floats, normals at 3 and st1 at 6.
  const int s = 3 + (normals ? 3 : 0) + (colours ? 4 : 0) + (st1 ? 2 : 0) + (st2 ? 2 : 0);
  if (stride) *stride = s;
  // The lent pointers hold only until the next call, which refills these same buffers.
  scratch_vertices.assign(static_cast<std::size_t>(vertex_count > 0 ? vertex_count : 0) * static_cast<std::size_t>(s),
                          0.0f);
  scratch_indices.assign(static_cast<std::size_t>(index_count > 0 ? index_count : 0), 0);
  if (base) *base = 0;
  float* p = scratch_vertices.data();
  int at = 3;
  if (xyz) *xyz = p;
  if (normals) *normals = p + at, at += 3;
  if (colours) *colours = p + at, at += 4;
  if (st1) *st1 = p + at, at += 2;
  if (st2) *st2 = p + at;
  if (indices) *indices = scratch_indices.data();
}

void REN_extrude_collect::extrude_patch_surface(int, int index_count, const float* xyz, const int* indices, int,
                                                int stride, int)
{
  for (int i = 0; i < index_count; ++i) {
    const float* p = xyz + static_cast<std::ptrdiff_t>(stride) * indices[i];
    push(p);
    widen(p);
  }
}
