/*
 * Gathers placed objects and draws them as batches of instances. obj_stream_instance pushes an
 * object's static lights, then adds a matrix to the stream of its object and level, or draws at
 * once when the object is flagged complex. obj_stream_draw walks the streams in state order, draws
 * them and moves them to the spare list for reuse. Both paths share shader_now, the object whose
 * common state is set, which obj_stream_draw or obj_stream_end resets.
 */
#include "obj/obj_stream.h"

#include <GL/gl.h>

#include <map>
#include <utility>
#include <vector>

#include "obj/obj_cluster.h"
#include "obj/obj_common_state.h"
#include "obj/obj_draw.h"
#include "obj/obj_lights.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_vertex_stream.h"
#include "shaders/shader_state.h"
#include "shell/shell_globals.h"

UTL_stat obj_num_obj_streams("object/num_obj_streams", stat_per_frame, 0.0f);
UTL_stat obj_num_obj_stream_objs("object/num_obj_stream_objs", stat_per_frame, 0.0f);
UTL_stat obj_num_obj_stream_imm("object/num_obj_stream_imm", stat_per_frame, 0.0f);
UTL_stat obj_num_obj_stream_imm_shader("object/num_obj_stream_imm_shader", stat_per_frame, 0.0f);
UTL_stat obj_num_stream_batches("object/num_stream_batches", stat_per_frame, 0.0f);
UTL_stat obj_num_stream_tris("object/num_stream_tris", stat_per_frame, 0.0f);

namespace {

constexpr int stream_batch_size = 1024;
// Light kinds that obj_stream_instance leaves out when its caller passes no spill.
constexpr int spill_kind_a = 3;
constexpr int spill_kind_b = 6;

using stream_key = std::pair<obj_mod_struct*, obj_lod_struct*>;

// The map's order is the drawing order. It reads fields of the objects, so a queued object must
// stay alive, with its textures, layer group and blending unchanged, until obj_stream_draw has
// cleared the map.
struct key_order {
  bool operator()(const stream_key& a, const stream_key& b) const
  {
    return compare_ispec(a.first, a.second, b.first, b.second);
  }
};

// The streams live for the whole process, moving between the frame's map
// and the spare list; both are never destroyed, so neither are they.
auto& instance_streams = *new std::map<stream_key, OGL_vertex_stream*, key_order>;
auto& extra_streams = *new std::vector<OGL_vertex_stream*>;
// Null while no common state is set from here.
obj_mod_struct* shader_now = nullptr;
// The bias of the latest obj_stream_instance call, which draw_level uses for the fade.
float stream_bias = 1.0f;

// Gives -1, 0 or 1, as in order(3, 5) = -1; a 0 sends compare_state on to its next field.
template <class T>
int order(const T& a, const T& b)
{
  return a < b ? -1 : b < a ? 1 : 0;
}

// The layer group comes first, so lower groups are drawn earlier. The other fields are those of
// obj_same_common_state, which puts objects of equal state side by side within a group and saves
// state changes.
int compare_state(const obj_mod_struct* a, const obj_mod_struct* b)
{
  if (int o = order(a->layer_group, b->layer_group)) return o;
  if (int o = order(reinterpret_cast<uintptr_t>(a->tex_day), reinterpret_cast<uintptr_t>(b->tex_day))) return o;
  if (int o = order(reinterpret_cast<uintptr_t>(a->tex_lit), reinterpret_cast<uintptr_t>(b->tex_lit))) return o;
  if (int o = order(reinterpret_cast<uintptr_t>(a->tex_nml), reinterpret_cast<uintptr_t>(b->tex_nml))) return o;
  if (int o = order(a->specular, b->specular)) return o;
  if (int o = order(a->blend_mode, b->blend_mode)) return o;
  return order(a->blend_cutoff, b->blend_cutoff);
}

// Sets the object's common state unless the one set already matches.
// Returns whether it changed.
bool use_common_state(obj_mod_struct* obj)
{
  // Compares the state and not the object, so shader_now may go on naming another object with
  // equal settings.
  if (shader_now && obj_same_common_state(shader_now, obj)) return false;
  if (shader_now) reset_obj_common_state(0);
  set_obj_common_state(obj, 1.0f);
  shader_now = obj;
  return true;
}

OGL_vertex_stream* stream_for(const stream_key& key)
{
  auto found = instance_streams.find(key);
  if (found != instance_streams.end()) return found->second;
  OGL_vertex_stream* s;
  // Spare streams are taken before new ones are made, so their number stops growing at the most
  // pairs ever queued at once.
  if (!extra_streams.empty()) {
    s = extra_streams.back();
    extra_streams.pop_back();
  } else {
    const bool vram = glExt.instance_avail && glExt.glsl_avail;
    s = new OGL_vertex_stream(obj_instance_floats, stream_batch_size, vram ? stream_storage_vram : stream_storage_sys);
  }
  instance_streams.emplace(key, s);
  return s;
}

void draw_level(obj_mod_struct* obj, const obj_lod_struct* lod, OGL_vertex_stream* s)
{
  obj_set_fade(lod, stream_bias);
  const int* attributes = obj_glsl ? obj_slots.transform_locs : nullptr;
  for (const vec_act_struct& c : lod->cmds) {
    if (c.cmd != obj_cmd_tris) continue;
    const int32_t n = c.argi(1);
    // Indices to triangles, times instances: 36 indices and 10 instances count as 120.
    const int tris = n / 3 * s->count();
    obj_num_stream_batches.value += 1.0f;
    obj_num_stream_tris.value += static_cast<float>(tris);
    ren.tris_this_frame += tris;
    s->plot_instances(GL_TRIANGLES, n, GL_UNSIGNED_INT, obj->pool.index_address(c.argi(0)), attributes);
  }
}

}  // namespace

bool obj_same_common_state(const obj_mod_struct* a, const obj_mod_struct* b)
{
  return a->tex_day == b->tex_day && a->tex_lit == b->tex_lit && a->tex_nml == b->tex_nml &&
         a->specular == b->specular && a->blend_cutoff == b->blend_cutoff && a->blend_mode == b->blend_mode;
}

bool compare_ispec(const obj_mod_struct* a_obj, const obj_lod_struct* a_lod, const obj_mod_struct* b_obj,
                   const obj_lod_struct* b_lod)
{
  // Levels of one object differ only by address, and no other object can sort between them;
  // obj_stream_draw relies on this to set up the vertices once per object.
  if (a_obj == b_obj) return std::less<const obj_lod_struct*>()(a_lod, b_lod);
  if (int o = compare_state(a_obj, b_obj)) return o < 0;
  // Two objects of equal state still need an order, or the map would take them for one key and mix
  // their instances.
  return std::less<const obj_mod_struct*>()(a_obj, b_obj);
}

void obj_stream_begin() {}

void obj_stream_end()
{
  if (!shader_now) return;
  reset_obj_common_state(1);
  shader_now = nullptr;
}

void obj_stream_instance(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                         float pitch, float roll, float light_param, xcam_class* cam, float bias, bool spill)
{
  stream_bias = bias;
  // Reading a matrix back from GL can stall, so it is done once and kept until the camera's flag
  // is set again; code that changes the modelview matrix has to set it.
  if (cam->modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
    cam->modelview_stale = false;
  }
  std::vector<OBJ_lightinfo> lights;
  if (!obj_shadow_pass()) {
    for (int32_t i : obj->static_lights) {
      if (i < 0 || i >= static_cast<int32_t>(obj->lights.size())) continue;
      const OBJ_lightinfo& l = obj->lights[static_cast<size_t>(i)];
      if (!spill && (l.kind == spill_kind_a || l.kind == spill_kind_b)) continue;
      lights.push_back(l);
    }
  }
  const bool batchable = !(obj->flags & obj_mod_struct::complex);
  // Filled only for a batched object or one with lights to push, the two cases that read it.
  float w[16];
  if (batchable || !lights.empty()) {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    applyTranslationf(m, x, y, z);
    // Headings grow clockwise seen from above, while a positive GL turn about +y goes the other
    // way, hence the negative axis.
    if (heading != 0.0f) applyRotationf(m, heading, 0.0f, -1.0f, 0.0f);
    if (pitch != 0.0f) applyRotationf(m, pitch, 1.0f, 0.0f, 0.0f);
    if (roll != 0.0f) applyRotationf(m, roll, 0.0f, 0.0f, -1.0f);
    multMatrixf(w, cam->modelview, m);
  }
  // Comes before the level test, so an object with no level to draw still shows its lights.
  if (!lights.empty()) OBJ_lights_push_detachable(static_cast<int>(lights.size()), lights.data(), w, 0.0f);
  if (!lod || lod->cmds.empty()) return;

  if (batchable) {
    OGL_vertex_stream* s = stream_for({obj, lod});
    // The stored matrix already contains the camera's modelview.
    obj_instance_from_matrix(w, s->fill());
    return;
  }
  obj_num_obj_stream_imm.value += 1.0f;
  // Counts only the immediate draws that had to change the state.
  if (use_common_state(obj)) obj_num_obj_stream_imm_shader.value += 1.0f;
  obj_set_fade(lod, bias);
  plot_obj_common(obj, lod, x, y, z, heading, pitch, roll, light_param, 0, cam);
}

void obj_stream_draw()
{
  glColor3f(1.0f, 1.0f, 1.0f);
  glPushMatrix();
  // The instance matrices lead straight to eye space, so the camera's modelview must not be
  // applied a second time.
  glLoadIdentity();
  const obj_mod_struct* previous = nullptr;
  for (auto& [key, s] : instance_streams) {
    obj_mod_struct* obj = key.first;
    obj_num_obj_streams.value += 1.0f;
    obj_num_obj_stream_objs.value += static_cast<float>(s->count());
    use_common_state(obj);
    if (obj != previous) obj->pool.setup_vbo_tris(obj_slots.coord1_units);
    previous = obj;
    draw_level(obj, key.second, s);
    // An additive level is drawn together with the one after it, from the same instances, so the
    // stream is reset only afterwards.
    if ((obj->flags & obj_mod_struct::additive_lod) && key.second->next) draw_level(obj, key.second->next, s);
    s->reset();
    extra_streams.push_back(s);
  }
  // Leaves shader_now null, so an obj_stream_end that follows has nothing to reset.
  if (shader_now) {
    reset_obj_common_state(1);
    shader_now = nullptr;
  }
  // Drops only the keys and pointers; the streams themselves are on the spare list by now.
  instance_streams.clear();
  glPopMatrix();
}
