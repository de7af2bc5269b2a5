// The object side of the normal extruder: choosing and placing objects on
// the terrain by their placement rules, and filing every finished record
// into the tile's layer quadtrees.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "obj/obj_cluster.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_correct_euler.h"
#include "ogl/ogl_matrix_utils.h"
#include "render/ren_obj_state.h"
#include "render/ren_terrain_state.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "scenery/ren_extrude.h"
#include "tiles/ren_degree.h"
#include "world/yter.h"

namespace {

constexpr float deg_to_rad_f = 0.017453294f;
constexpr double deg_to_rad = 0.017453292519943278;
constexpr float rad_to_deg_f = 57.2957763671875f;
constexpr int quadtree_depth = 7;
constexpr int surface_water = 1;
// Height above which a placement by longitude and latitude is corrected for
// the radius of the point it stands on.
constexpr float lonlat_height_correction_m = 20.0f;

// Any of these flags makes the choice depend on the ground, so extrude_obj must probe the terrain
// first.
bool has_rules(const obj_mod_struct* o)
{
  return (o->flags & (obj_mod_struct::slope_limited | obj_mod_struct::tilted | obj_mod_struct::no_wet |
                      obj_mod_struct::no_dry)) != 0;
}

// A fraction in [0, 1) from a placement's position and seed. Workers must
// not share the C generator, and a cell built again must choose the same
// objects, so the choice is a hash of where it stands.
float position_fraction(float a, float b, int seed)
{
  // The bits of both coordinates fill the two halves of the word, and the seed is spread over it
  // by a large odd factor. The shifts and products below then mix them, so neighbouring positions
  // give unrelated fractions.
  std::uint64_t h = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) << 32) ^
                    std::bit_cast<std::uint32_t>(b) ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) *
                                                       0x9E3779B97F4A7C15ull);
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 31;
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
  // 1.
  return static_cast<float>(h >> 40) * 0x1p-24f;
}

int pick(int n, float a, float b, int seed)
{
  // With three models a fraction of 0.5 gives 1.5 and so index 1. The count must be at least 1, as
  // the clamp needs an upper bound not below zero.
  const int i = static_cast<int>(static_cast<float>(n) * position_fraction(a, b, seed));
  return std::clamp(i, 0, n - 1);
}

// Degrees of frame curvature per metre from the tile's centre.
float curvature_per_m(const REN_degree* tile)
{
  // Without a usable frame radius a mean earth figure in metres stands in. It gives about 0.09
  // degrees at 10 km.
  const double r = tile != nullptr && tile->frame.radius > 0.0 ? tile->frame.radius : 6378145.0;
  return static_cast<float>(57.29577951308232 / r);
}

bool passes(const obj_mod_struct* o, float across, float along, bool wet)
{
  // The limits are inclusive and are compared with components of the ground normal, not with
  // degrees; level ground gives 0 for both.
  if ((o->flags & obj_mod_struct::slope_limited) &&
      !(o->slope_roll_min <= across && across <= o->slope_roll_max && o->slope_pitch_min <= along &&
        along <= o->slope_pitch_max))
    return false;
  if ((o->flags & obj_mod_struct::no_dry) && !wet) return false;  // wants water
  if ((o->flags & obj_mod_struct::no_wet) && wet) return false;   // wants land
  return true;
}

// One of the models that may stand on ground of normal n at this heading,
// wet or dry, chosen by the hash of (a, b); null when none may.
obj_mod_struct* choose_fitting(obj_mod_struct* const* models, int count, const float n[3], float heading, bool wet,
                               float a, float b, int seed)
{
  // The horizontal part of the normal is turned into the object's own axes. At heading 0 across is
  // n[0] and along is n[2]; at heading 90 across is -n[2] and along is n[0].
  const float th = heading * deg_to_rad_f;
  const float across = n[0] * std::cos(th) - n[2] * std::sin(th);
  const float along = n[2] * std::cos(th) + n[0] * std::sin(th);
  // At most the first 64 fitting models take part in the choice.
  obj_mod_struct* kept[64];
  int nk = 0;
  for (int i = 0; i < count && nk < 64; ++i)
    if (models[i] != nullptr && passes(models[i], across, along, wet)) kept[nk++] = models[i];
  return nk == 0 ? nullptr : kept[pick(nk, a, b, seed)];
}

bool has_draped(const obj_mod_struct* o) { return !o->draped_tris.empty(); }

// A single instancing-able level, or one candidate with levels of its own
// (no object carries an explicit-level mark here, so several levels mean a
// single draw).
bool instancing_candidate(const obj_mod_struct* o)
{
  if (instance_kill_instance.value != 0.0f || (o->flags & obj_mod_struct::complex)) return false;
  return o->lods == nullptr || o->lods->next == nullptr;
}

// Main-thread time the filing of placed objects may take in one frame (a
// window of wall time stands in for a frame where frames do not advance).
constexpr double sink_budget_ms = 3.0;
constexpr double sink_window_ms = 16.0;
// Records filed between looks at the clock.
constexpr std::size_t sink_clock_stride = 64;

// One budget is shared by all extruders, so many tiles sinking in one frame divide the same few
// milliseconds. It has no lock and belongs to the main thread. The starting frame number is the
// largest possible, so the first look opens a fresh budget.
struct sink_budget {
  std::uint64_t frame = ~std::uint64_t{0};
  std::chrono::steady_clock::time_point window{};
  double spent_ms = 0.0;
};
sink_budget budget;

double ms_since(std::chrono::steady_clock::time_point t)
{
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Whether this frame may file more; without a pool everything is filed at once.
bool sink_budget_open()
{
  if (g_threadpool == nullptr) return true;
  const auto frame = static_cast<std::uint64_t>(xtim.frame_count);
  // Either a new frame or an old enough window refills the budget. If 3.1 ms were spent in frame
  // 12, filing waits for frame 13 or until 16 ms after the window opened.
  if (frame != budget.frame || ms_since(budget.window) >= sink_window_ms) {
    budget.frame = frame;
    budget.window = std::chrono::steady_clock::now();
    budget.spent_ms = 0.0;
  }
  return budget.spent_ms < sink_budget_ms;
}

}  // namespace

obj_mod_struct* REN_extrude::place(float x, float y, float z, float heading, float param, obj_mod_struct* chosen,
                                   const float* normal, float* out_angles)
{
  // The curvature turns and the heading are multiplied into one matrix and the angles are read
  // back from it, because the local vertical leans more the farther the object stands from the
  // tile's centre. At x = z = 0 the angles come out as the heading, 0 and 0.
  const float k = curvature_per_m(tile);
  float m[16];
  setIdentityMatrixf(m);
  applyRotationf(m, z * k, 1, 0, 0);
  applyRotationf(m, x * k, 0, 0, -1);
  applyRotationf(m, x * k, 0, 1, 0);
  if (heading != 0.0f) applyRotationf(m, heading, 0, -1, 0);
  const float s = -m[9];
  // Rounding can carry s slightly past 1, and the clamp keeps the root from becoming NaN.
  const float c = std::sqrt(std::min(std::max(1.0f - s * s, 0.0f), 1.0f));
  float h, p, r;
  if (c != 0.0f) {
    h = rad_to_deg_f * std::atan2(m[8] / -c, m[10] / c);
    p = rad_to_deg_f * std::atan2(s, c);
    r = rad_to_deg_f * std::atan2(-m[1] / c, m[5] / c);
  } else {
    // With the nose straight up or down, heading and roll turn about the same axis. Roll is set to
    // zero and the heading takes the whole turn.
    h = rad_to_deg_f * std::atan2(m[2], m[0]);
    p = rad_to_deg_f * std::atan2(s, c);
    r = 0.0f;
  }
  // Leaning to the slope needs a probed normal, which a placement made without a terrain probe
  // does not have.
  if ((chosen->flags & obj_mod_struct::tilted) && normal != nullptr) correct_euler(h, p, r, normal);
  if (out_angles) out_angles[0] = h, out_angles[1] = p, out_angles[2] = r;
  // An object with neither levels nor draped triangles leaves no record, but it is still returned
  // so that the caller can use its pose, for instance to bake its lights.
  if (chosen->lods == nullptr && !has_draped(chosen)) return chosen;
  scene_objct_struct rec{nullptr, chosen, x, y, z, h, p, r, param};
  if (instancing_candidate(chosen)) {
    // Instancing candidates live in the pool and must not be deleted singly. The records in the
    // other list come from the heap and pass to a layer or are deleted during sinking.
    auto* q = static_cast<scene_objct_struct*>(pool->allocate(sizeof(scene_objct_struct)));
    *q = rec;
    instanced.push_back(q);
  } else {
    objects.push_back(new scene_objct_struct(rec));
  }
  return chosen;
}

obj_mod_struct* REN_extrude::extrude_obj(float x, float y, float z, float heading, bool on_ground, float param,
                                         obj_mod_struct* const* models, int count, float* out_y, float* out_angles,
                                         int probe_slot, int seed)
{
  if (models == nullptr || count <= 0) return nullptr;
  // A position that is not finite is refused before it can reach the terrain probe or a record.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(heading)) return nullptr;
  bool rules = on_ground;
  // One model with a rule is enough to need the probe, as the choice is made among all of them
  // together.
  for (int i = 0; i < count && !rules; ++i) rules = has_rules(models[i]);
  if (!rules) {
    obj_mod_struct* chosen = models[pick(count, x, z, 0)];
    if (chosen == nullptr) return nullptr;
    if (out_y) *out_y = y;
    return place(x, y, z, heading, param, chosen, nullptr, out_angles);
  }
  float n[3] = {0, 1, 0};
  const float h = yter.degree_ret_ter_y_hs(tile, x, z, probe_slot, n);
  // The surface is read from the slot the height query has just used, so it must follow that query
  // and name the same slot.
  const bool wet = yter.get_surface_for_find(probe_slot) == surface_water;
  obj_mod_struct* chosen = choose_fitting(models, count, n, heading, wet, x, z, seed);
  if (chosen == nullptr) return nullptr;
  // An object not set on the ground keeps its own height, although its rules were tested against
  // the terrain below it.
  if (on_ground) y = h;
  if (out_y) *out_y = y;
  return place(x, y, z, heading, param, chosen, n, out_angles);
}

obj_mod_struct* REN_extrude::extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                                obj_mod_struct* const* models, int count, float* out_xyz,
                                                float* out_angles, int probe_slot, int seed)
{
  if (models == nullptr || count <= 0 || tile == nullptr) return nullptr;
  const UTL_geoid& g = tile->frame;
  const double R = g.radius, s0 = g.sin_lat, c0 = g.cos_lat;
  const double dl = lon * deg_to_rad - g.lon_rad, phi = lat * deg_to_rad;
  // Places the longitude and latitude at distance rp from the earth's centre and expresses it in
  // the tile's frame, x to the east and z to the south. The frame's own origin gives x = z = 0.
  auto at_radius = [&](double rp, float& x, float& z) {
    x = static_cast<float>(rp * std::sin(dl) * std::cos(phi));
    z = static_cast<float>((R * s0 - rp * std::sin(phi)) * c0 + (rp * std::cos(dl) * std::cos(phi) - R * c0) * s0);
  };
  float x, z;
  at_radius(R, x, z);
  float n[3] = {0, 1, 0};
  float h = yter.degree_ret_ter_y_hs(tile, x, z, probe_slot, n);
  if (std::fabs(h) > lonlat_height_correction_m) {
    // A and B are the ground point in axes through the earth's centre, so the root is its true
    // distance from there. A point 50 km out on ground 1000 m high moves outward by about 8 m,
    // which is why the terrain is probed again afterwards.
    const double A = c0 * h + s0 * z + c0 * R, B = c0 * z - s0 * h - s0 * R;
    at_radius(std::sqrt(double(x) * x + A * A + B * B), x, z);
    h = yter.degree_ret_ter_y_hs(tile, x, z, probe_slot, n);
  }
  if (!std::isfinite(x) || !std::isfinite(z) || !std::isfinite(h)) return nullptr;
  const bool wet = yter.get_surface_for_find(probe_slot) == surface_water;
  // The hash takes z before x here, the reverse of extrude_obj. Swapping them would change which
  // models stand at existing positions.
  obj_mod_struct* chosen = choose_fitting(models, count, n, heading, wet, z, x, seed);
  if (chosen == nullptr) return nullptr;
  if (out_xyz) out_xyz[0] = x, out_xyz[1] = h, out_xyz[2] = z;
  return place(x, h, z, heading, param, chosen, n, out_angles);
}

void REN_extrude::sink_objects(std::vector<extrude_result_t>* objects_out, std::vector<extrude_result_t>* patches_out,
                               std::vector<extrude_result_t>* clusters_out)
{
  auto report = [](std::vector<extrude_result_t>* out, REN_layer* l, void* r) {
    if (out) out->push_back({l, r});
  };
  if (tile == nullptr) {
    sink_stage = sink_done;
    return;
  }
  auto object_layer = [&](obj_mod_struct* obj) {
    // The reference is to the map's own slot, so the layer found below is remembered for later
    // batches, while a null result is tried again.
    REN_layer*& l = obj_layers[obj];
    if (l != nullptr) return l;
    int created = 0;
    const int num = obj_layer_number(obj);
    l = tile->UTIL_find_build_layer(num, 1, std::make_unique<REN_graphstate_object>(obj), &created, false);
    // The predicate is set only on a layer created by this call, leaving that of an existing layer
    // alone.
    if (l != nullptr && created && num == layer_light_objects) l->show_func = light_airport_light_structures;
    return l;
  };
  // Later calls come straight here and carry on from the cursor; the surfaces, layers and patches
  // below belong to the first call only.
  if (sink_stage == sink_started) {
    sink_placements(objects_out, object_layer);
    if (sink_stage == sink_started) return;
    sink_rest(patches_out, clusters_out, object_layer);
    return;
  }
  if (sink_stage == sink_done) return;
  if (collect_surfaces) {
    REN_ytest_buckets* sets[2] = {&tile->ytest_objects, &tile->ytest_hard};
    const int layer_num = layer != nullptr ? layer->layer_num : layer_objects;
    for (int s = 0; s < 2; ++s) {
      if (surf_codes[s].empty()) continue;
      sets[s]->add_tris_indexed(surf_xyz[s].data(), static_cast<int>(surf_xyz[s].size() / 3), surf_indices[s].data(),
                                static_cast<int>(surf_indices[s].size()), surf_codes[s].data(), layer_num);
      // Swapping with an empty vector gives the memory back, where clear would keep it for as long
      // as the extruder lives.
      std::vector<float>().swap(surf_xyz[s]);
      std::vector<int>().swap(surf_indices[s]);
      std::vector<int>().swap(surf_codes[s]);
    }
  }

  // Object layers are set up in the first call, so later batches mostly just look them up.
  for (scene_objct_struct* o : objects) object_layer(o->obj);
  for (scene_cluster_struct* c : cluster_records) object_layer(cluster_get_obj(c->cluster));

  for (auto& [obj, chain] : draped_patches) {
    OGL_std_shader sh = obj->draped_shader;
    // Draped geometry without a base texture of its own borrows the object's textures and
    // blending. A negative cutoff becomes 0.
    if (sh.base_tex == nullptr) {
      sh = OGL_std_shader{};
      sh.base_tex = obj->tex_day;
      sh.lit_tex = obj->tex_lit;
      sh.normal_tex = obj->tex_nml;
      sh.blend_mode = obj->blend_mode;
      sh.alpha_cutoff = std::max(obj->blend_cutoff, 0.0f);
    }
    auto state = std::make_unique<REN_graphstate_terrain>();
    state->set_for_std_shader(sh, 2);
    draped_layers[obj] = tile->UTIL_find_build_layer(obj_draped_layer_number(obj), 1, std::move(state), nullptr, false);
  }
  for (auto& [obj, chain] : merged_patches) object_layer(obj);

  // Patches given to an extruder without a layer have nowhere to go; every
  // list is finished before the first is destroyed, as its group goes with
  // the last.
  const bool keep = layer != nullptr && finished;
  // Patches to be kept need only the second pass, which files them; otherwise the first pass
  // finishes every list and the second destroys it.
  for (int pass = keep ? 1 : 0; pass < 2; ++pass)
    for (int i = 0; i < cols * rows; ++i)
      for (cell_entry* e = patch_cells[i]; e != nullptr; e = e->next) {
        if (pass == 0) {
          xdl_finish(e->patch->list, nullptr);
        } else if (keep) {
          layer->patches.insert(e->patch, quadtree_depth, nullptr);
          report(patches_out, layer, e->patch);
        } else {
          xdl_destroy(e->patch->list);
          delete e->patch;
          group = nullptr;  // gone with its last list
        }
      }
  // The heads are cleared because the patches now belong to the layer or are gone.
  for (int i = 0; i < cols * rows; ++i) patch_cells[i] = nullptr;

  // The stage is set before filing begins, so a batch that stops early leaves it pending.
  sink_stage = sink_started;
  sink_placements(objects_out, object_layer);
  if (sink_stage == sink_started) return;
  sink_rest(patches_out, clusters_out, object_layer);
}

template <class LayerOf>
void REN_extrude::sink_placements(std::vector<extrude_result_t>* objects_out, LayerOf&& object_layer)
{
  auto last = std::chrono::steady_clock::now();
  for (; sink_cursor < objects.size(); ++sink_cursor) {
    // The clock is read at every 64th record, so a frame can overrun by up to one such batch. When
    // it stops at record 64, the next call starts at 64 and checks the budget again before filing
    // anything.
    if (sink_cursor % sink_clock_stride == 0) {
      budget.spent_ms += ms_since(last);
      // Restarting the timer here keeps a stretch already charged from being counted twice.
      last = std::chrono::steady_clock::now();
      if (!sink_budget_open()) break;
    }
    scene_objct_struct* o = objects[sink_cursor];
    // Such an object was recorded for its draped triangles alone and has nothing to draw singly.
    if (o->obj->lods == nullptr) {
      delete o;
      continue;
    }
    // The height tree gets a copy, so that it and the layer's tree each hold a record of their
    // own.
    if (collect_surfaces && (o->obj->flags & obj_mod_struct::hard_dynamic))
      tile->height_objects.insert(new scene_objct_struct(*o), quadtree_depth, nullptr);
    REN_layer* l = object_layer(o->obj);
    if (l == nullptr) {
      delete o;
      continue;
    }
    l->objects.insert(o, quadtree_depth, scene_objct_sort);
    if (objects_out) objects_out->push_back({l, o});
  }
  budget.spent_ms += ms_since(last);
  // The stage moves on only once every placement is filed; until then the list and cursor are
  // kept.
  if (sink_cursor < objects.size()) return;
  objects.clear();
  sink_cursor = 0;
  sink_stage = sink_objects_filed;
}

template <class LayerOf>
void REN_extrude::sink_rest(std::vector<extrude_result_t>* patches_out, std::vector<extrude_result_t>* clusters_out,
                            LayerOf&& object_layer)
{
  auto report = [](std::vector<extrude_result_t>* out, REN_layer* l, void* r) {
    if (out) out->push_back({l, r});
  };
  // Clusters and chained patches are filed in one go after the placements, outside the time
  // budget.
  for (scene_cluster_struct* c : cluster_records) {
    REN_layer* l = object_layer(cluster_get_obj(c->cluster));
    if (l == nullptr) {
      // The cluster is destroyed before the record that holds its pointer.
      destroy_obj_cluster(c->cluster);
      delete c;
      continue;
    }
    l->clusters.insert(c, quadtree_depth, nullptr);
    report(clusters_out, l, c);
  }
  cluster_records.clear();

  // Each record passes to its object's layer, or is destroyed with its list when there is none.
  auto sink_chains = [&](auto& chains, auto&& layer_of) {
    for (auto& [obj, chain] : chains) {
      REN_layer* l = layer_of(obj);
      for (scene_patch_struct* r : chain) {
        if (l == nullptr) {
          xdl_destroy(r->list);
          delete r;
          continue;
        }
        l->patches.insert(r, quadtree_depth, nullptr);
        report(patches_out, l, r);
      }
    }
    chains.clear();
  };
  // These layers were found in the first call and kept in the member map, as several frames may
  // lie between.
  sink_chains(draped_patches, [&](obj_mod_struct* o) { return draped_layers[o]; });
  sink_chains(merged_patches, object_layer);
  sink_stage = sink_done;
}
