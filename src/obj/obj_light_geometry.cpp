/*
 * Expands each light record into four vertices. For billboards, OBJ_transform_billboard_lights
 * wraps the caller's buffer and matrix, transform_dir_lights picks one of four loops, and the loop
 * works out a light's size, phase and placement once before emit writes its corners. Ground
 * squares take a shorter path that writes five floats a vertex straight to the output. The storage
 * functions must be asked first, because neither path checks that the buffer is large enough.
 */
#include "obj/obj_light_geometry.h"

#include <xmmintrin.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "obj/obj_light_table.h"
#include "ogl/ogl_vertex_stream.h"

namespace {

// Corner codes of a billboard's four vertices, in vertex order; the shader
// reads the quad corner from these bits of the cell code.
constexpr float corner_code[vertices_per_light] = {0.0f, 512.0f, 768.0f, 256.0f};

struct placed {
  float pos[4];
  float dir[4];
};

inline void store3(float* out, __m128 v)
{
  // The store writes four floats but out has room for only three, so the result passes through
  // this aligned copy.
  alignas(16) float t[4];
  _mm_store_ps(t, v);
  out[0] = t[0], out[1] = t[1], out[2] = t[2];
}

// Points get the translation column, directions do not.
inline void place(const light_matrix& m, const OBJ_lightinfo& l, float* pos, float* dir)
{
  // These loads need 16-byte alignment, which light_matrix guarantees; each one takes a whole
  // column.
  const __m128 c0 = _mm_load_ps(m.m), c1 = _mm_load_ps(m.m + 4), c2 = _mm_load_ps(m.m + 8),
               c3 = _mm_load_ps(m.m + 12);
  const float* p = l.params;
  const __m128 rot_p = _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, _mm_set1_ps(p[0])), _mm_mul_ps(c1, _mm_set1_ps(p[1]))),
                                  _mm_mul_ps(c2, _mm_set1_ps(p[2])));
  store3(pos, _mm_add_ps(rot_p, c3));
  const float* d = p + 6;  // slots 3-5
  store3(dir, _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, _mm_set1_ps(d[0])), _mm_mul_ps(c1, _mm_set1_ps(d[1]))),
                         _mm_mul_ps(c2, _mm_set1_ps(d[2]))));
}

inline float random_factor(float a)
{
  if (a <= 0.0f) return 1.0f;
  // With a RAND_MAX of 2147483647, u runs from 0 to 1, so a = 0.2 gives factors from 0.8 to 1.2.
  const float u = static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
  return (1.0f - a) + 2.0f * a * u;
}

// The fourteen floats of one vertex; pos and dir already placed.
template <class S>
inline void emit(S& sink, const OBJ_lightinfo& l, const float* pos, const float* dir, float phase_value, float size)
{
  const float* s = l.params + 3;  // slots 0-8
  for (int i = 0; i < vertices_per_light; ++i) {
    // Ask for a new pointer at each vertex: vector_stream may move its data when it grows, which
    // leaves earlier pointers dangling.
    float* v = sink.fill();
    v[0] = pos[0], v[1] = pos[1], v[2] = pos[2];
    v[3] = s[0], v[4] = s[1], v[5] = s[2];
    v[6] = dir[0], v[7] = dir[1], v[8] = dir[2];
    v[9] = s[6];
    v[10] = s[7];
    v[11] = phase_value;
    v[12] = size;
    // Only this float differs between the corners: a cell code of 2086 gives 2086, 2598, 2854 and
    // 2342.
    v[13] = l.extra[1] + corner_code[i];
  }
}

// One loop per combination of matrix and phase, so neither is tested per light.
template <class S, bool has_matrix, bool has_phase>
void transform_loop(const OBJ_lightinfo* first, const OBJ_lightinfo* last, S& sink, const light_matrix* matrix,
                    float a, float b)
{
  for (const OBJ_lightinfo* l = first; l != last; ++l) {
    // Drawn once per light, so its four corners agree on the size.
    const float size = l->extra[0] * random_factor(a);
    const float phase_value = has_phase ? OBJ_lights_shift_phase(l->slot(8), b) : l->slot(8);
    if constexpr (has_matrix) {
      float pos[3], dir[3];
      place(*matrix, *l, pos, dir);
      emit(sink, *l, pos, dir, phase_value, size);
    } else {
      emit(sink, *l, l->params, l->params + 6, phase_value, size);
    }
  }
}

}  // namespace

template <class S>
void transform_dir_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, S& sink, const light_matrix* matrix,
                          float a, float b)
{
  if (matrix)
    b != 0.0f ? transform_loop<S, true, true>(first, last, sink, matrix, a, b)
              : transform_loop<S, true, false>(first, last, sink, matrix, a, b);
  else
    b != 0.0f ? transform_loop<S, false, true>(first, last, sink, matrix, a, b)
              : transform_loop<S, false, false>(first, last, sink, matrix, a, b);
}

// The template's body is in this file only, so a new sink type needs its own instantiation here,
// or its callers will not link.
template void transform_dir_lights<OGL_vertex_stream>(const OBJ_lightinfo*, const OBJ_lightinfo*, OGL_vertex_stream&,
                                                      const light_matrix*, float, float);
template void transform_dir_lights<block_light_inserter>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                         block_light_inserter&, const light_matrix*, float, float);
template void transform_dir_lights<vector_stream>(const OBJ_lightinfo*, const OBJ_lightinfo*, vector_stream&,
                                                  const light_matrix*, float, float);

int OBJ_calc_ground_storage(const OBJ_lightinfo* first, const OBJ_lightinfo* last)
{
  // Counts vertices, not floats: three lights need 12 vertices, which is 60 floats.
  return static_cast<int>(last - first) * vertices_per_light;
}

int OBJ_calc_billboard_storage(const OBJ_lightinfo* first, const OBJ_lightinfo* last)
{
  return static_cast<int>(last - first) * vertices_per_light;
}

void OBJ_transform_ground_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, float* out, int, float*,
                                 float a, float b)
{
  static constexpr float corners[vertices_per_light][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  for (const OBJ_lightinfo* l = first; l != last; ++l) {
    const float x = l->params[0], y = l->params[1], z = l->params[2];
    const float h = l->slot(0), s0 = l->slot(1), t0 = l->slot(2), ds = l->slot(3), dt = l->slot(4);
    // Negating both sine and cosine is a half turn. Unreversed, with a = 0, b = 1 and h = 2, a
    // light at (10, 0, 5) gets its first corner at (8, 0, 7).
    const float sa = l->slot(5) == 0.0f ? a : -a, sb = l->slot(5) == 0.0f ? b : -b;
    const float st[vertices_per_light][2] = {{s0 + ds, t0}, {s0, t0}, {s0, t0 + dt}, {s0 + ds, t0 + dt}};
    for (int i = 0; i < vertices_per_light; ++i) {
      const float cx = corners[i][0], cz = corners[i][1];
      *out++ = x + h * (sb * cx - sa * cz);
      *out++ = y;
      *out++ = z + h * (sa * cx + sb * cz);
      *out++ = st[i][0];
      *out++ = st[i][1];
    }
  }
}

void OBJ_transform_billboard_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, float* out, int room,
                                    float* matrix, float a, float b)
{
  block_light_inserter sink{out, light_vertex_floats, room};
  light_matrix m;
  // The caller's matrix may not be 16-byte aligned, so it is copied into one that is before the
  // aligned loads read it.
  if (matrix) std::memcpy(m.m, matrix, sizeof m.m);
  transform_dir_lights(first, last, sink, matrix ? &m : nullptr, a, b);
}
