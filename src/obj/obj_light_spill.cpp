#include "obj/obj_light_spill.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "obj/obj_light_table.h"
#include "ogl/ogl_vertex_stream.h"

namespace {

// Two faces of the unit cube, drawn three times with the axes rotated.
constexpr float omni_corners[12][3] = {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1},
                                       {1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1},
                                       {1, 1, 1},  {-1, -1, 1}, {1, 1, 1},   {1, -1, 1}};
// Four sides through the apex at the light, then the base at z = 1.
constexpr float dir_corners[dir_spill_vertices][3] = {
    {-1, -1, 1}, {0, 0, 0}, {-1, 1, 1}, {-1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1},   {0, 0, 0},  {1, -1, 1},
    {1, -1, 1},  {0, 0, 0}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}};
// Narrowest cone cosine the volume is built for: wider cones (90 degrees
// and more, where the pyramid's base would be infinite or mirrored) get
// the base of this one, and the shader's own cone test does the rest.
constexpr float min_volume_cone_cosine = 0.1f;

bool is_omni(const OBJ_lightinfo& l) { return l.slot(5) == 1.0f; }

inline void store3(float* out, __m128 v)
{
  alignas(16) float t[4];
  _mm_store_ps(t, v);
  out[0] = t[0], out[1] = t[1], out[2] = t[2];
}

inline __m128 rotate(const light_matrix& m, float x, float y, float z)
{
  return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_load_ps(m.m), _mm_set1_ps(x)), _mm_mul_ps(_mm_load_ps(m.m + 4), _mm_set1_ps(y))),
                    _mm_mul_ps(_mm_load_ps(m.m + 8), _mm_set1_ps(z)));
}

inline __m128 place_point(const light_matrix& m, const float* p)
{
  return _mm_add_ps(rotate(m, p[0], p[1], p[2]), _mm_load_ps(m.m + 12));
}

// Corner offset from the basis (rows: offset x = row 0 . corner, ...).
inline void offset(const float* basis, const float* c, float out[3])
{
  out[0] = basis[0] * c[0] + basis[1] * c[1] + basis[2] * c[2];
  out[1] = basis[3] * c[0] + basis[4] * c[1] + basis[5] * c[2];
  out[2] = basis[6] * c[0] + basis[7] * c[1] + basis[8] * c[2];
}

// Floats 6-13 of every spill vertex: colour times alpha, centre z, size,
// cone, centre x and y.
inline void write_tail(float* v, const OBJ_lightinfo& l, const float* centre)
{
  const float a = l.slot(3);
  v[6] = l.slot(0) * a, v[7] = l.slot(1) * a, v[8] = l.slot(2) * a;
  v[9] = centre[2];
  v[10] = l.slot(4);
  v[11] = l.slot(5);
  v[12] = centre[0];
  v[13] = centre[1];
}

inline void write_at_centre(float* v, const OBJ_lightinfo& l, const float* centre, const float* corner,
                            const float* basis)
{
  float o[3];
  offset(basis, corner, o);
  v[0] = centre[0] + o[0], v[1] = centre[1] + o[1], v[2] = centre[2] + o[2];
  write_tail(v, l, centre);
}

inline void write_placed(float* v, const OBJ_lightinfo& l, const float* corner, const float* basis,
                         const light_matrix& m)
{
  float o[3], centre[3];
  offset(basis, corner, o);
  const __m128 c = place_point(m, l.xyz());
  store3(centre, c);
  store3(v, _mm_add_ps(c, rotate(m, o[0], o[1], o[2])));
  write_tail(v, l, centre);
}

// The five vertex writers, by light type, matrix and phase.
inline void transform_one_spill_vertex_any(float* v, const OBJ_lightinfo& l, const float* corner, const float* basis)
{
  write_at_centre(v, l, l.xyz(), corner, basis);
  v[3] = l.slot(6), v[4] = l.slot(7), v[5] = l.slot(8);
}

inline void transform_one_spill_vertex_omni_o(float* v, const OBJ_lightinfo& l, const float* corner,
                                              const float* basis, float phase)
{
  write_at_centre(v, l, l.xyz(), corner, basis);
  v[3] = l.slot(6), v[4] = OBJ_lights_shift_phase(l.slot(7), phase), v[5] = l.slot(8);
}

inline void transform_one_spill_vertex_omni_m(float* v, const OBJ_lightinfo& l, const float* corner,
                                              const float* basis, const light_matrix& m)
{
  write_placed(v, l, corner, basis, m);
  v[3] = l.slot(6), v[4] = l.slot(7), v[5] = l.slot(8);
}

inline void transform_one_spill_vertex_omni_mo(float* v, const OBJ_lightinfo& l, const float* corner,
                                               const float* basis, const light_matrix* m, float phase)
{
  if (m)
    write_placed(v, l, corner, basis, *m);
  else
    write_at_centre(v, l, l.xyz(), corner, basis);
  v[3] = l.slot(6), v[4] = OBJ_lights_shift_phase(l.slot(7), phase), v[5] = l.slot(8);
}

inline void transform_one_spill_vertex_dir_m(float* v, const OBJ_lightinfo& l, const float* corner,
                                             const float* basis, const light_matrix& m)
{
  write_placed(v, l, corner, basis, m);
  store3(v + 3, rotate(m, l.slot(6), l.slot(7), l.slot(8)));
}

// The three overlapping bases r*(x, y, z), r*(y, z, x), r*(z, x, y) of the
// cube's passes start at floats 0, 3 and 6.
struct omni_bases {
  float f[15];
  explicit omni_bases(float r) : f{r, 0, 0, 0, r, 0, 0, 0, r, r, 0, 0, 0, r, 0} {}
};

void dir_basis(const OBJ_lightinfo& l, float basis[9])
{
  float d[3] = {l.slot(6), l.slot(7), l.slot(8)};
  const float dl = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (dl > 0.0f)
    for (float& c : d) c /= dl;
  float h[3] = {1, 0, 0};
  if (std::fabs(d[0]) > 0.5f)
    h[0] = 0, h[1] = 1;
  else if (std::fabs(d[1]) > 0.5f)
    h[0] = 0, h[2] = 1;
  float u[3] = {d[1] * h[2] - d[2] * h[1], d[2] * h[0] - d[0] * h[2], d[0] * h[1] - d[1] * h[0]};
  const float ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (ul > 0.0f)
    for (float& c : u) c /= ul;
  const float v[3] = {d[1] * u[2] - d[2] * u[1], d[2] * u[0] - d[0] * u[2], d[0] * u[1] - d[1] * u[0]};
  const float r = std::fabs(l.slot(4));
  float c = l.slot(5);
  if (!(c >= min_volume_cone_cosine)) c = min_volume_cone_cosine;
  const float t = std::sqrt(std::min(std::max(1.0f - c * c, 0.0f), 1.0f)) / c;
  for (int i = 0; i < 3; ++i) {
    basis[3 * i + 0] = u[i] * r * t;
    basis[3 * i + 1] = v[i] * r * t;
    basis[3 * i + 2] = d[i] * r;
  }
}

// One loop per combination of matrix and phase; the light type is chosen
// once per light.
template <class S, bool has_matrix, bool has_phase>
void spill_loop(const OBJ_lightinfo* first, const OBJ_lightinfo* last, S& sink, const light_matrix* matrix,
                float phase)
{
  for (const OBJ_lightinfo* l = first; l != last; ++l) {
    if (is_omni(*l)) {
      const omni_bases b(std::fabs(l->slot(4)));
      for (int pass = 0; pass < 3; ++pass)
        for (const auto& c : omni_corners) {
          float* v = sink.fill();
          if constexpr (has_matrix && has_phase)
            transform_one_spill_vertex_omni_mo(v, *l, c, b.f + 3 * pass, matrix, phase);
          else if constexpr (has_matrix)
            transform_one_spill_vertex_omni_m(v, *l, c, b.f + 3 * pass, *matrix);
          else if constexpr (has_phase)
            transform_one_spill_vertex_omni_o(v, *l, c, b.f + 3 * pass, phase);
          else
            transform_one_spill_vertex_any(v, *l, c, b.f + 3 * pass);
        }
    } else {
      float basis[9];
      dir_basis(*l, basis);
      for (const auto& c : dir_corners) {
        float* v = sink.fill();
        if constexpr (has_matrix)
          transform_one_spill_vertex_dir_m(v, *l, c, basis, *matrix);
        else
          transform_one_spill_vertex_any(v, *l, c, basis);
      }
    }
  }
}

}  // namespace

template <class S>
void transform_spill_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, S& sink,
                            const light_matrix* matrix, float phase)
{
  if (matrix)
    phase != 0.0f ? spill_loop<S, true, true>(first, last, sink, matrix, phase)
                  : spill_loop<S, true, false>(first, last, sink, matrix, phase);
  else
    phase != 0.0f ? spill_loop<S, false, true>(first, last, sink, matrix, phase)
                  : spill_loop<S, false, false>(first, last, sink, matrix, phase);
}

template void transform_spill_lights<OGL_vertex_stream>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                        OGL_vertex_stream&, const light_matrix*, float);
template void transform_spill_lights<block_light_inserter>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                           block_light_inserter&, const light_matrix*, float);

int OBJ_calc_spill_lights_storage(const OBJ_lightinfo* first, const OBJ_lightinfo* last)
{
  int n = 0;
  for (const OBJ_lightinfo* l = first; l != last; ++l) n += is_omni(*l) ? omni_spill_vertices : dir_spill_vertices;
  return n;
}

void OBJ_transform_spill_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, float* out, int room,
                                float* matrix, float phase)
{
  block_light_inserter sink{out, light_vertex_floats, room};
  light_matrix m;
  if (matrix) std::memcpy(m.m, matrix, sizeof m.m);
  transform_spill_lights(first, last, sink, matrix ? &m : nullptr, phase);
}
