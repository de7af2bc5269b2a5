/*
 * Passes all building work on to one ordinary extruder and, for each object that one places, also
 * writes the object's static lights into further extruders. The pose used for the lights is the
 * one the placement returns, so they follow the height and tilt the object finally received. The
 * constructor finds or builds the light layers of the tile, and without a tile no light extruders
 * exist and baking does nothing. Finishing and sinking then visit the main extruder first and the
 * light extruders after it, and sinking is repeated until none has placements pending.
 */
#include "scenery/ren_extrude_lights.h"

#include <cmath>

#include "fm/flt.h"
#include "obj/obj_light_geometry.h"
#include "obj/obj_lights.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_matrix_utils.h"
#include "render/ren_lites_state.h"
#include "render/reno.h"
#include "sky/sky_colors.h"
#include "tiles/ren_degree.h"

UTL_stat light_random_percent("light/random_percent", stat_control, 0.1f);

namespace {

constexpr int light_kind_billboard = 1;
constexpr int light_kind_ground = 2;
constexpr int light_kind_spill = 3;
constexpr int light_kind_spill_custom = 6;
constexpr int failure_runway_lights = 1;
constexpr int gl_quads = 7;

// The matrix is stored by columns. With w 1 the input is a point and takes the translation in
// elements 12 to 14; with w 0 it is a direction and is only turned.
void apply(const float m[16], const float in[3], float w, float out[3])
{
  for (int r = 0; r < 3; ++r) out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * w;
}

}  // namespace

void obj_get_detached_lights(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch,
                             float roll, std::vector<OBJ_lightinfo>& out, bool keep_all)
{
  out.reserve(out.size() + obj->static_lights.size());
  float m[16];
  setIdentityMatrixf(m);
  // Translation comes first in the product, so a light is rolled, then pitched, then turned to its
  // heading, and moved into place last. Another order would swing it about the wrong point.
  applyTranslationf(m, x, y, z);
  if (heading != 0.0f) applyRotationf(m, heading, 0, -1, 0);
  if (pitch != 0.0f) applyRotationf(m, pitch, 1, 0, 0);
  if (roll != 0.0f) applyRotationf(m, roll, 0, 0, -1);
  for (int32_t i : obj->static_lights) {
    if (i < 0 || static_cast<std::size_t>(i) >= obj->lights.size()) continue;
    // A copy is moved, since the model's own lights serve every placement of it.
    OBJ_lightinfo l = obj->lights[static_cast<std::size_t>(i)];
    if (!keep_all && (l.kind == light_kind_spill || l.kind == light_kind_spill_custom)) continue;
    float p[3];
    apply(m, l.params, 1.0f, p);
    l.params[0] = p[0], l.params[1] = p[1], l.params[2] = p[2];
    if (l.kind == light_kind_billboard) {
      // Slots 3 to 5 of a billboard hold a direction, which must turn with the object but not
      // shift with it.
      const float d[3] = {l.slot(3), l.slot(4), l.slot(5)};
      apply(m, d, 0.0f, p);
      l.slot(3) = p[0], l.slot(4) = p[1], l.slot(5) = p[2];
    } else if (l.kind == light_kind_spill && l.slot(5) < 1.0f) {
      // A spill light has its direction in slots 6 to 8, and it is turned only when slot 5 is
      // below 1.
      const float d[3] = {l.slot(6), l.slot(7), l.slot(8)};
      apply(m, d, 0.0f, p);
      l.slot(6) = p[0], l.slot(7) = p[1], l.slot(8) = p[2];
    }
    out.push_back(l);
  }
}

int show_for_airports(rendering_pass)
{
  // The list is tested for being empty before its first entry is read.
  return skyc.airport_lights_on != 0 && !flt.empty() && flt[0].broken(1, failure_runway_lights, 0) == 0 ? 1 : 0;
}

int show_if_tex_lights_and_airport(rendering_pass pass)
{
  return reno.draw_detail_apt_03 > 0 && show_for_airports(pass) ? 1 : 0;
}

REN_extrude_lights::REN_extrude_lights(int cols, int rows, float xmin, float zmin, float xmax, float zmax,
                                       REN_layer* layer, int collect_surfaces, int non_indexed, REN_degree* tile)
    : own(std::make_unique<REN_extrude>(cols, rows, xmin, zmin, xmax, zmax, layer, collect_surfaces, xdl_storage_agp,
                                        non_indexed, tile))
{
  // The light extruders stay null here, which the loops below and the baking test for.
  if (tile == nullptr) return;
  // Rows are the sets and columns the kinds, in the order of the class's enum. Both ordinary kinds
  // share one layer number and differ in their graphics state.
  static constexpr struct {
    int kind, airport, number;
    int (*show)(rendering_pass);
  } table[2][kinds_per_set] = {
      {{light_kind_billboard, 0, layer_baked_lights, nullptr}, {light_kind_ground, 0, layer_baked_lights, nullptr}},
      {{light_kind_billboard, 1, layer_airport_lights, show_for_airports},
       {light_kind_ground, 1, layer_airport_ground_lights, show_if_tex_lights_and_airport}},
  };
  const xdl_storage_option storage = OBJ_lights_can_accelerate() ? xdl_storage_agp : xdl_storage_sys;
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < kinds_per_set; ++k) {
      auto state = std::make_unique<REN_graphstate_lights>();
      state->set_for_light_type(table[s][k].kind, table[s][k].airport);
      // A null layer is still handed to its extruder, which then destroys its patches when sunk
      // instead of filing them.
      REN_layer* l = tile->UTIL_find_build_layer(table[s][k].number, 1, std::move(state), nullptr, false);
      if (l != nullptr && table[s][k].show != nullptr) l->show_func = table[s][k].show;
      lights[s][k] =
          std::make_unique<REN_extrude>(cols, rows, xmin, zmin, xmax, zmax, l, collect_surfaces, storage, 1, tile);
    }
}

void REN_extrude_lights::extrude_patch(int type, int count, float* xyz, float* normals, float* colours, float* st1,
                                       float* st2, int surface, float near_dist, float far_dist)
{
  own->extrude_patch(type, count, xyz, normals, colours, st1, st2, surface, near_dist, far_dist);
}

void REN_extrude_lights::extrude_patch_indexed(int vertex_count, int index_count, const float* where, float** xyz,
                                               float** normals, float** colours, float** st1, float** st2,
                                               int** indices, int* base, int* stride, float near_dist, float far_dist)
{
  own->extrude_patch_indexed(vertex_count, index_count, where, xyz, normals, colours, st1, st2, indices, base, stride,
                             near_dist, far_dist);
}

void REN_extrude_lights::extrude_patch_surface(int vertex_count, int index_count, const float* xyz,
                                               const int* indices, int first, int stride, int code)
{
  own->extrude_patch_surface(vertex_count, index_count, xyz, indices, first, stride, code);
}

void REN_extrude_lights::ogl_extrusion(int probe_slot)
{
  own->ogl_extrusion(probe_slot);
  for (int k = 0; k < kinds_per_set; ++k)
    for (int s = 0; s < 2; ++s)
      if (lights[s][k]) lights[s][k]->ogl_extrusion(probe_slot);
}

void REN_extrude_lights::sink_objects(std::vector<extrude_result_t>* objects, std::vector<extrude_result_t>* patches,
                                      std::vector<extrude_result_t>* clusters)
{
  // All extruders are called on every round. One that is done returns at once and one that ran out
  // of time resumes, so repeated calls file nothing twice.
  own->sink_objects(objects, patches, clusters);
  for (int k = 0; k < kinds_per_set; ++k)
    for (int s = 0; s < 2; ++s)
      if (lights[s][k]) lights[s][k]->sink_objects(objects, patches, clusters);
}

int REN_extrude_lights::sink_pending() const
{
  if (own->sink_pending()) return 1;
  for (const auto& set : lights)
    for (const auto& l : set)
      if (l && l->sink_pending()) return 1;
  return 0;
}

obj_mod_struct* REN_extrude_lights::extrude_obj(float x, float y, float z, float heading, bool on_ground,
                                                float param, obj_mod_struct* const* models, int count, float* out_y,
                                                float* out_angles, int probe_slot, int seed)
{
  float local_angles[3];
  float* a = out_angles != nullptr ? out_angles : local_angles;
  // The final height is needed for the lights even when the caller does not ask for it, so it is
  // always collected here.
  float ly = y;
  obj_mod_struct* obj =
      own->extrude_obj(x, y, z, heading, on_ground, param, models, count, &ly, a, probe_slot, seed);
  if (out_y) *out_y = ly;
  if (obj != nullptr) bake(obj, x, ly, z, a);
  return obj;
}

obj_mod_struct* REN_extrude_lights::extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                                       obj_mod_struct* const* models, int count, float* out_xyz,
                                                       float* out_angles, int probe_slot, int seed)
{
  float p[3], local_angles[3];
  float* a = out_angles != nullptr ? out_angles : local_angles;
  // The position is written only when an object was chosen, so it is read after the null test.
  obj_mod_struct* obj = own->extrude_obj_lonlat(lon, lat, heading, param, models, count, p, a, probe_slot, seed);
  if (obj == nullptr) return nullptr;
  if (out_xyz) out_xyz[0] = p[0], out_xyz[1] = p[1], out_xyz[2] = p[2];
  bake(obj, p[0], p[1], p[2], a);
  return obj;
}

void REN_extrude_lights::bake(const obj_mod_struct* obj, float x, float y, float z, const float* angles)
{
  if (obj->static_lights.empty()) return;
  std::vector<OBJ_lightinfo> ls;
  obj_get_detached_lights(obj, x, y, z, angles[0], angles[1], angles[2], ls, true);
  if (ls.empty()) return;
  // The object's layer group decides the set, so lights of airport light objects are shown and
  // hidden with the airport layers.
  const int set = obj->layer_group == layer_light_objects ? 1 : 0;
  REN_extrude* bb = lights[set][billboards].get();
  REN_extrude* gr = lights[set][ground].get();
  if (bb == nullptr || gr == nullptr) return;
  // Both extruders are put into quad mode before room is asked for below, and both groups are
  // closed at the end.
  bb->extrude_patch(patch_set_mode, gl_quads, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  gr->extrude_patch(patch_set_mode, gl_quads, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  // The ground squares themselves are turned by the heading alone; pitch and roll have already
  // gone into the light positions.
  const float th = angles[0] * 0.017453294f;
  const float s = std::sin(th), c = std::cos(th);
  // The phase is the fractional part of the summed position, so a rebuilt object gets the same
  // one. For (10.25, 3, -20.5) the sum is -7.25 and the phase 0.25.
  const float sum = std::fabs(x + y + z);
  const float phase = sum - std::floor(sum);
  // Lights are written in runs of one kind, in their stored order: kinds 1 1 2 1 make three runs.
  // A run has at least one light, so the loop always advances.
  for (std::size_t first = 0; first < ls.size();) {
    const int kind = ls[first].kind;
    std::size_t end = first + 1;
    while (end < ls.size() && ls[end].kind == kind) ++end;
    const OBJ_lightinfo* f = ls.data() + first;
    const OBJ_lightinfo* e = ls.data() + end;
    float *xyz = nullptr, *nrm = nullptr, *col = nullptr, *st1 = nullptr, *st2 = nullptr;
    int stride = 0;
    // Spill volumes draw only in the deferred pass and are not baked.
    if (kind == light_kind_ground) {
      // Room is reserved for the whole run at once, without indices, and the first light's
      // position stands for all of it.
      const int n = OBJ_calc_ground_storage(f, e);
      gr->extrude_patch_indexed(n, 0, f->params, &xyz, nullptr, nullptr, &st1, nullptr, nullptr, nullptr, &stride, 0,
                                -1);
      if (xyz != nullptr && stride == ground_vertex_floats) OBJ_transform_ground_lights(f, e, xyz, n * stride, nullptr, s, c);
    } else if (kind != light_kind_spill && kind != light_kind_spill_custom) {
      const int n = OBJ_calc_billboard_storage(f, e);
      // Billboards ask for all five attributes, 14 floats a vertex when packed. The lights are
      // written only if the stride matches the layout their writer expects.
      bb->extrude_patch_indexed(n, 0, f->params, &xyz, &nrm, &col, &st1, &st2, nullptr, nullptr, &stride, 0, -1);
      if (xyz != nullptr && stride == light_vertex_floats)
        OBJ_transform_billboard_lights(f, e, xyz, n * stride, nullptr, light_random_percent.value, phase);
    }
    first = end;
  }
  bb->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  gr->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
}
