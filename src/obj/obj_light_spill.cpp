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

// What every vertex of one light carries besides its corner: the centre,
// the corner basis (rows: offset x = row 0 . corner, ...; the matrix's
// rotation already applied) and floats 3 to 13.
struct spill_prep {
  float centre[3];
  float basis[9];
  float rest[11];
};

inline void store3(float* out, __m128 v)
{
  alignas(16) float t[4];
  _mm_store_ps(t, v);
  out[0] = t[0], out[1] = t[1], out[2] = t[2];
}

inline __m128 rotate(const light_matrix& m, float x, float y, float z)
{
  const __m128 a = _mm_mul_ps(_mm_load_ps(m.m), _mm_set1_ps(x));
  const __m128 b = _mm_mul_ps(_mm_load_ps(m.m + 4), _mm_set1_ps(y));
  return _mm_add_ps(_mm_add_ps(a, b), _mm_mul_ps(_mm_load_ps(m.m + 8), _mm_set1_ps(z)));
}

// Floats 3-13: the beam (or the omnidirectional values), colour times
// alpha, centre z, size, cone, centre x and y.
inline void fill_rest(spill_prep& p, const OBJ_lightinfo& l, float d0, float d1, float d2)
{
  const float a = l.slot(3);
  float* r = p.rest;
  r[0] = d0, r[1] = d1, r[2] = d2;
  r[3] = l.slot(0) * a, r[4] = l.slot(1) * a, r[5] = l.slot(2) * a;
  r[6] = p.centre[2];
  r[7] = l.slot(4);
  r[8] = l.slot(5);
  r[9] = p.centre[0];
  r[10] = p.centre[1];
}

inline void at_light(spill_prep& p, const OBJ_lightinfo& l, const float* basis)
{
  std::memcpy(p.centre, l.xyz(), sizeof p.centre);
  std::memcpy(p.basis, basis, sizeof p.basis);
}

// The centre as a point, each basis column as a direction.
inline void placed(spill_prep& p, const OBJ_lightinfo& l, const float* basis, const light_matrix& m)
{
  store3(p.centre, _mm_add_ps(rotate(m, l.params[0], l.params[1], l.params[2]), _mm_load_ps(m.m + 12)));
  for (int j = 0; j < 3; ++j) {
    float col[3];
    store3(col, rotate(m, basis[j], basis[3 + j], basis[6 + j]));
    p.basis[j] = col[0], p.basis[3 + j] = col[1], p.basis[6 + j] = col[2];
  }
}

inline void write_spill_vertex(float* v, const spill_prep& p, const float* c)
{
  const float* b = p.basis;
  v[0] = p.centre[0] + b[0] * c[0] + b[1] * c[1] + b[2] * c[2];
  v[1] = p.centre[1] + b[3] * c[0] + b[4] * c[1] + b[5] * c[2];
  v[2] = p.centre[2] + b[6] * c[0] + b[7] * c[1] + b[8] * c[2];
  std::memcpy(v + 3, p.rest, sizeof p.rest);
}

// The five ways to prepare a light's vertices, by light type, matrix and
// phase; the choice is made once per light, not per vertex.
inline void transform_one_spill_vertex_any(spill_prep& p, const OBJ_lightinfo& l, const float* basis)
{
  at_light(p, l, basis);
  fill_rest(p, l, l.slot(6), l.slot(7), l.slot(8));
}

inline void transform_one_spill_vertex_omni_o(spill_prep& p, const OBJ_lightinfo& l, const float* basis, float phase)
{
  at_light(p, l, basis);
  fill_rest(p, l, l.slot(6), OBJ_lights_shift_phase(l.slot(7), phase), l.slot(8));
}

inline void transform_one_spill_vertex_omni_m(spill_prep& p, const OBJ_lightinfo& l, const float* basis,
                                              const light_matrix& m)
{
  placed(p, l, basis, m);
  fill_rest(p, l, l.slot(6), l.slot(7), l.slot(8));
}

inline void transform_one_spill_vertex_omni_mo(spill_prep& p, const OBJ_lightinfo& l, const float* basis,
                                               const light_matrix* m, float phase)
{
  if (m)
    placed(p, l, basis, *m);
  else
    at_light(p, l, basis);
  fill_rest(p, l, l.slot(6), OBJ_lights_shift_phase(l.slot(7), phase), l.slot(8));
}

inline void transform_one_spill_vertex_dir_m(spill_prep& p, const OBJ_lightinfo& l, const float* basis,
                                             const light_matrix& m)
{
  placed(p, l, basis, m);
  float d[3];
  store3(d, rotate(m, l.slot(6), l.slot(7), l.slot(8)));
  fill_rest(p, l, d[0], d[1], d[2]);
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
  spill_prep p;
  for (const OBJ_lightinfo* l = first; l != last; ++l) {
    if (is_omni(*l)) {
      const omni_bases b(std::fabs(l->slot(4)));
      for (int pass = 0; pass < 3; ++pass) {
        const float* basis = b.f + 3 * pass;
        if constexpr (has_matrix && has_phase)
          transform_one_spill_vertex_omni_mo(p, *l, basis, matrix, phase);
        else if constexpr (has_matrix)
          transform_one_spill_vertex_omni_m(p, *l, basis, *matrix);
        else if constexpr (has_phase)
          transform_one_spill_vertex_omni_o(p, *l, basis, phase);
        else
          transform_one_spill_vertex_any(p, *l, basis);
        for (const auto& c : omni_corners) write_spill_vertex(sink.fill(), p, c);
      }
    } else {
      float basis[9];
      dir_basis(*l, basis);
      if constexpr (has_matrix)
        transform_one_spill_vertex_dir_m(p, *l, basis, *matrix);
      else
        transform_one_spill_vertex_any(p, *l, basis);
      for (const auto& c : dir_corners) write_spill_vertex(sink.fill(), p, c);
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
