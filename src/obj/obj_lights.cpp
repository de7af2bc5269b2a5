/*
 * Sorts an object's lights by kind and sends each run down its path. Billboards and spill volumes
 * are transformed to eye coordinates and collected in shared streams, while custom lights are
 * drawn at once. The streams are later drawn under an identity model-view matrix and emptied by
 * separate kill calls. Data-driven lights are first rewritten as plain billboard or spill lights
 * from their current values. Set-up and clean-up calls bracket the drawing and must be paired with
 * the same kind; they choose between the shader and the processor path by the same test.
 */
#include "obj/obj_lights.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "obj/obj_app_hooks.h"
#include "obj/obj_light_geometry.h"
#include "obj/obj_light_spill.h"
#include "obj/obj_light_streams.h"
#include "obj/obj_light_sw.h"
#include "obj/obj_light_table.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_vertex_stream.h"
#include "ogl/ogl_xdl.h"
#include "plugins/zvpm_bridge.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "views/zoom.h"
#include "world/colr.h"
#include "tex/tex_obj.h"
#include "utl/stats.h"

namespace {

// Multiples of the vertices in a quad and in a triangle: 1024 / 4 = 256 and 1023 / 3 = 341, so a
// full batch does not end inside a shape.
constexpr int billboard_batch = 1024, spill_batch = 1023;
constexpr int light_type_fogged = 2;
constexpr int gbuffer_target = 2, float_target = 1;
// Values a software spill or custom light reads from its data reference.
constexpr int spill_values = 9;

// Floats of the 14-float light vertex: position, normal, colour, two
// texture coordinates.
OGL_vertex_stream& make_light_stream(int capacity)
{
  // Lives until the program ends, as the global references need. The offsets must agree with those
  // OBJ_lights_draw_billboards passes to the software draw: 3, 6, 10 and 12.
  auto* s = new OGL_vertex_stream(light_vertex_floats, capacity, stream_storage_agp);
  s->vert_offset = 0;
  s->norm_offset = 3;
  s->color_offset = 6;
  s->tex0_offset = 10;
  s->tex1_offset = 12;
  return *s;
}

const char* const light_uniforms[] = {"u_fog",         "u_percent_night", "u_time",        "u_light_exp",
                                      "u_light_scale", "u_mix_scale",     "u_screen_dims", "u_light_range",
                                      "u_rgba_tinting", "u_weather",      "u_scale",       "u_lights_tex0",
                                      "u_lights_tex1", "u_lights_tex2",   "u_lights_tex3", "u_gamma",
                                      nullptr};
// The values are positions in light_uniforms, so both lists must change together. The samplers
// u_lights_tex1 to 3 take 12 to 14 without names here, hence the explicit 15.
enum light_uniform {
  u_fog, u_percent_night, u_time, u_light_exp, u_light_scale, u_mix_scale, u_screen_dims, u_light_range,
  u_rgba_tinting, u_weather, u_scale, u_lights_tex0, u_gamma = 15
};

OGL_shader* light_dir_shdr = nullptr;

// The software path's set-up, read by the display-list draw.
xcam_class* s_fast_camera = nullptr;
// Written by the software set-up alone; the shader path gets the same values as uniforms.
float s_master_alpha = 1.0f, s_night_ratio = 1.0f;
// Remembers that set-up enabled sRGB writing, so clean-up turns it off even if the tunable changed
// in between.
bool s_srgb_on = false;

// Reads the matrix back from OpenGL just when the cached copy is stale. The camera's own matrix
// must be current at that moment, or the wrong one is cached.
void refresh_modelview(xcam_class* cam)
{
  if (!cam || !cam->modelview_stale) return;
  glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
  cam->modelview_stale = false;
}

// Rotates the translation back and negates it: an unrotated matrix with translation (0, 0, -10)
// puts the viewer at (0, 0, 10). The matrix must not scale.
void viewer_position(const float* m, float out[3])
{
  out[0] = -(m[12] * m[0] + m[13] * m[1] + m[14] * m[2]);
  out[1] = -(m[12] * m[4] + m[13] * m[5] + m[14] * m[6]);
  out[2] = -(m[12] * m[8] + m[13] * m[9] + m[14] * m[10]);
}

// The light arrays point into the streams; what draws next sets its own.
void restore_client_state()
{
  OGL_setclientstate(0, 0, 1);
  // While a buffer stays bound, OpenGL takes array pointers as offsets into it, which would break
  // the next draw from client memory.
  if (glExt.vbo_avail) OGL_bind_vbo(0);
}

bool using_gbuffer() { return OGL_framebuffer::mTypeNow == gbuffer_target; }

// Additive blending makes overlapping lights sum up, so they need no sorting.
// OBJ_lights_clean_ogl_fast_light restores the blending and the draw buffers.
void start_light_blending()
{
  static const GLenum light_buffer[] = {GL_COLOR_ATTACHMENT3_EXT};
  if (using_gbuffer() && glExt.glDrawBuffersARB) glExt.glDrawBuffersARB(1, light_buffer);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void bind_light_texture(int unit)
{
  if (TEX_obj* t = g_light_info.textures[unit]) t->bind(unit, 0);
}

// A divisor pair (1 / (hi - lo), -lo / (hi - lo)) that stays finite when a
// tunable makes the two ends meet or cross.
void range_pair(float lo, float hi, float& scale, float& offset)
{
  float span = hi - lo;
  // Written as a negated test so that a not-a-number span is replaced as well.
  if (!(std::fabs(span) > 1e-3f)) span = 1e-3f;
  scale = 1.0f / span;
  offset = -lo / span;
}

// The light program must already be bound, since uniforms go to the program in use.
void set_light_uniforms(OGL_shader& s, float master_alpha, float night_ratio, float attenuation, const xcam_class* cam)
{
  using namespace light_tunables;
  // The editors have no fog and no view zoom for the lights to follow.
  const bool follow_view = APP_lights_follow_view();
  if (!follow_view) {
    // A zero slope and a constant of 1: the fog term no longer depends on distance.
    s.uniform2f(u_fog, 0.0f, 1.0f);
  } else {
    // Lights fade out over the fog for lit objects: (1 / (far - near), far / (far - near)).
    float fog_scale, fog_offset;
    const float near_fog = lights_near_fog_lit(), far_fog = lights_far_fog_lit();
    // With near 100 and far 300 the pair is 0.005 and 1.5: 1.5 - 0.005 * d is 1 at 100 and 0 at
    // 300.
    range_pair(near_fog, far_fog, fog_scale, fog_offset);
    s.uniform2f(u_fog, fog_scale, far_fog * fog_scale);
  }
  s.uniform1f(u_percent_night, night_ratio <= 0.0f ? -1.0f : std::min(night_ratio, 1.0f));
  s.uniform1f(u_time, xtim.zulu_time_sec);
  s.uniform2f(u_light_exp, exponent_near.value, exponent_far.value);
  const float lo = std::min(attenuation, 1.0f), hi = std::max(attenuation, 1.0f);
  // hdr_mix sets how much of the attenuation reaches the size scale: 0.5 at a mix of 0.7 gives
  // 0.65. The clamp keeps the result between 1 and the attenuation whatever the tunable holds.
  const float m = std::clamp(1.0f + (attenuation - 1.0f) * hdr_mix.value, lo, hi);
  s.uniform2f(u_light_scale, scale_near.value * m, scale_far.value * m);
  // A missing camera or an unset projection counts as 1, which keeps the division below finite.
  const float p0 = cam && cam->projection[0] != 0.0f ? cam->projection[0] : 1.0f;
  const float zoom_gain =
      follow_view ? std::pow(static_cast<float>(std::max(zoom.zoom_rat_now, 1e-3)), bloom_for_zoom.value) : 1.0f;
  // Compares the present view with the default one. At 45 degrees the first factor is 2.414, so a
  // projection of 2.414 gives 1 before the zoom gain, and one of 4.828 gives 0.5. At the default
  // exponent, zoom 4 has a gain of 2.
  const float k = (1.0f / std::tan(default_screen_fov.value * 0.5f * 0.017453294f)) / p0 * zoom_gain;
  float mix_scale, mix_offset;
  // With the defaults 16 and 64 the pair is 1/48 and -1/3, which maps a size of 40 to 0.5.
  range_pair(mix_small.value, mix_big.value, mix_scale, mix_offset);
  s.uniform2f(u_mix_scale, k * mix_scale, mix_offset);
  s.uniform2f(u_screen_dims, default_screen_res.value / 1.414f, default_screen_res.value * 0.75f / 1.414f);
  float range_scale, range_offset;
  range_pair(dist_near.value, dist_far.value, range_scale, range_offset);
  s.uniform2f(u_light_range, range_scale, range_offset);
  const float green = 1.0f, other = colr.night_vision_on ? 0.0f : 1.0f;
  s.uniform4f(u_rgba_tinting, other, green, other, master_alpha);
  s.uniform1f(u_weather, mix_weather.value);
  s.uniform3f(u_scale, g_light_info.x_cell, g_light_info.y_cell, g_light_info.x_divisions);
  // Relies on the four sampler names standing next to each other in light_uniforms.
  for (int i = 0; i < 4; ++i) s.uniform1i(u_lights_tex0 + i, i);
  s_srgb_on = glExt.framebuffer_srgb && use_srgb.value != 0.0f;
  if (s_srgb_on) glEnable(GL_FRAMEBUFFER_SRGB_EXT);
  s.uniform1f(u_gamma, s_srgb_on                                 ? srgb_gamma.value
                       : OGL_framebuffer::mTypeNow == float_target ? colr.gamma
                                                                   : 1.0f);
}

// The light's own values, replaced by what its data reference reads now.
void read_light_values(const OBJ_lightinfo& l, float* v, int n)
{
  // Stored before the read, so that code answering it can tell which light is asking.
  plg.light_pos[0] = l.params[0], plg.light_pos[1] = l.params[1], plg.light_pos[2] = l.params[2];
  // v already holds the light's own slots, and these stand when there is no reference or no
  // reader.
  if (l.dref && zvpmGetDatavf) zvpmGetDatavf(l.dref, v, 0, n);
}

// A count of grid cells: truncated, 0 for anything not positive or not a
// number, no more than the largest grid.
int grid_int(float v)
{
  constexpr float max_cells = 4096.0f;
  return v > 0.0f ? static_cast<int>(std::min(v, max_cells)) : 0;
}

// Rewrites a data-driven billboard as kind 1 and queues it. The values read are colour, alpha,
// size, texture rectangle (5 to 8), then direction and cone term (9 to 12); they are moved to the
// slots where kind 1 expects them.
void queue_software_billboard(const OBJ_lightinfo& l, const light_matrix& m, float phase)
{
  using namespace light_tunables;
  float v[OBJ_lightinfo::slot_count];
  for (int i = 0; i < OBJ_lightinfo::slot_count; ++i) v[i] = l.slot(i);
  read_light_values(l, v, OBJ_lightinfo::slot_count);
  const bool override_values = override_sw_billboard.value > 0.0f;
  if (override_values) {
    v[0] = sw_billboard_red.value, v[1] = sw_billboard_green.value, v[2] = sw_billboard_blue.value;
    v[3] = sw_billboard_alpha.value, v[4] = sw_billboard_size.value;
  }
  // Drops lights with zero or negative alpha, and the negated test also drops not-a-number from a
  // data reference.
  if (!(v[3] > 0.0f)) return;
  OBJ_lightinfo b = l;
  b.kind = 1;
  for (int i = 0; i < 3; ++i) b.slot(i) = v[i] * v[3];
  if (override_values) {
    b.slot(3) = sw_billboard_dx.value, b.slot(4) = sw_billboard_dy.value, b.slot(5) = sw_billboard_dz.value;
    b.slot(6) = sw_billboard_dw.value;
  } else {
    for (int i = 0; i < 4; ++i) b.slot(3 + i) = v[9 + i];
  }
  b.slot(7) = 0.0f;
  // A whole part of 0 in the packed phase means no flashing, and the positive sign keeps the light
  // out of the night gate.
  b.slot(8) = 0.5f;
  b.slot(9) = v[4];
  const light_table_t& t = g_light_info;
  // An empty table has zero cell sizes; 1 avoids dividing by them.
  const float x_cell = t.x_cell > 0.0f ? t.x_cell : 1.0f, y_cell = t.y_cell > 0.0f ? t.y_cell : 1.0f;
  // A data reference may hand back any rectangle: the block is kept to the
  // grid so the cell code stays a small whole number.
  const float nf = (v[7] - v[5]) / x_cell;
  const int n = grid_int(nf);
  const int col = n > 0 ? grid_int((v[5] / x_cell) / nf) : 0;
  const int row = n > 0 ? grid_int((v[6] / y_cell) / nf) : 0;
  // With 16 divisions and cells of 0.0625, the rectangle 0.25, 0.125 to 0.375 gives n = 2, col = 2
  // and row = 1, so the code is 2048 + 32 + 4 = 2084. light_cell_rect turns that back into cell
  // 36, which is row 2, column 4. The corner part is left at 0.
  b.slot(10) = std::trunc(1024.0f * static_cast<float>(n) + static_cast<float>(row * n) * t.x_divisions +
                          static_cast<float>(col * n));
  if (OBJ_lights_can_accelerate())
    transform_dir_lights(&b, &b + 1, dir_dynamic, &m, 0.0f, phase);
  else
    transform_dir_lights(&b, &b + 1, dir_dynamic_sw, &m, 0.0f, phase);
}

// Fills slots 0 to 8 from the data reference or the tunables and queues the copy as kind 3. Slot 5
// then picks the volume: exactly 1.0 makes the cube, anything else the pyramid, as with the
// tunable's default of 0.5.
void queue_software_spill(const OBJ_lightinfo& l, const light_matrix& m, float phase)
{
  using namespace light_tunables;
  OBJ_lightinfo c = l;
  float v[spill_values];
  for (int i = 0; i < spill_values; ++i) v[i] = l.slot(i);
  read_light_values(l, v, spill_values);
  if (override_sw_spill.value > 0.0f) {
    const UTL_stat* o[spill_values] = {&sw_spill_red, &sw_spill_green, &sw_spill_blue,
                                       &sw_spill_alpha, &sw_spill_linear_attenuation, &sw_spill_semi,
                                       &sw_spill_dx, &sw_spill_dy, &sw_spill_dz};
    for (int i = 0; i < spill_values; ++i) v[i] = o[i]->value;
  }
  for (int i = 0; i < spill_values; ++i) c.slot(i) = v[i];
  if (!(c.slot(3) > 0.0f)) return;
  c.kind = 3;
  transform_spill_lights(&c, &c + 1, spill_dynamic, &m, phase);
}

// Custom lights are drawn at once, one point-light batch per texture.
void draw_custom_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, xcam_class* cam)
{
  TEX_obj* open = nullptr;
  for (const OBJ_lightinfo* l = first; l != last; ++l) {
    // Neighbours with the same texture share a batch. Textures A, A, B open two batches but A, B,
    // A three, so the order of the list decides the cost.
    if (l->tex[0] != open) {
      if (open) temp_lite.util_point_lite_close();
      open = l->tex[0];
      if (open) temp_lite.util_point_lite_init(open, cam);
    }
    float v[spill_values];
    for (int i = 0; i < spill_values; ++i) v[i] = l->slot(i);
    read_light_values(*l, v, spill_values);
    // Skips the light but keeps the batch open for the next one.
    if (!(v[3] > 0.0f)) continue;
    const float a = std::min(v[3], 1.0f);
    float rgba[4] = {std::clamp(v[0] * a, 0.0f, 1.0f), std::clamp(v[1] * a, 0.0f, 1.0f),
                     std::clamp(v[2] * a, 0.0f, 1.0f), a};
    // Slots 5 to 8 are the texture rectangle, passed on as they were read.
    temp_lite.util_point_lite_tex(l->xyz(), rgba, v[4], v + 5);
  }
  if (open) temp_lite.util_point_lite_close();
}

}  // namespace

OGL_vertex_stream& dir_dynamic = make_light_stream(billboard_batch);
OGL_vertex_stream& spill_dynamic = make_light_stream(spill_batch);
vector_stream dir_dynamic_sw;

// The streams need no opening: drawing objects appends to them and the kill calls empty them.
void OBJ_lights_begin_spill() {}
void OBJ_lights_begin_billboards() {}

// Drawing and emptying are separate steps: OBJ_lights_kill_spill must follow, also when the kill
// tunable suppressed the draw, or the lights carry over.
void OBJ_lights_draw_spill()
{
  light_tunables::dynamic_spill_count.value += static_cast<float>(spill_dynamic.count());
  if (spill_dynamic.count() == 0 || light_tunables::kill_dynamic_spill.value != 0.0f) return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The vertices were transformed when they were queued; any other matrix would move them twice.
  glLoadIdentity();
  OGL_gbuffer_spill_vertices(1);
  spill_dynamic.plot_all(GL_TRIANGLES);
  OGL_gbuffer_spill_vertices(0);
  restore_client_state();
  glPopMatrix();
}

void OBJ_lights_kill_spill() { spill_dynamic.reset(); }

// Draws both billboard streams. The shader stream goes out as it is, while the software stream
// passes through the processor draw, where a level of 0 shows nothing.
void OBJ_lights_draw_billboards(int level, float brightness)
{
  using namespace light_tunables;
  dynamic_dir_count.value += static_cast<float>(dir_dynamic.count());
  const bool killed = kill_dynamic_billboards.value != 0.0f;
  if (dir_dynamic.count() > 0 && !killed) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    xcam_class eye;
    eye.Identity();
    // Marks the identity as valid, so that set-up uses it and does not read the matrix back.
    eye.modelview_stale = false;
    // The size uniforms need the real projection to follow the field of view.
    glGetFloatv(GL_PROJECTION_MATRIX, eye.projection);
    OBJ_lights_setup_ogl_fast_light(1, 1.0f, static_cast<float>(level), brightness, &eye);
    dir_dynamic.plot_all(GL_QUADS);
    restore_client_state();
    OBJ_lights_clean_ogl_fast_light(1);
    glPopMatrix();
  }
  const int n = dir_dynamic_sw.count();
  if (n > 0 && !killed) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    xcam_class eye;
    eye.Identity();
    eye.modelview_stale = false;
    OBJ_lights_setup_ogl_fast_light(1, 1.0f, static_cast<float>(level), brightness, &eye);
    const float* d = dir_dynamic_sw.data.data();
    // The stream reuses the normal for the light's colour and the colour for its direction and
    // cone term, then flash and cell code as texture coordinates.
    lights_sw_draw_directional_tex(d, d + 3, d + 6, d + 10, d + 12, light_vertex_floats, n, 1.0f,
                                   static_cast<float>(level), &eye);
    restore_client_state();
    OBJ_lights_clean_ogl_fast_light(1);
    glPopMatrix();
  }
}

// Empties both streams, so the caller need not know which path filled them.
void OBJ_lights_kill_billboards()
{
  dir_dynamic.reset();
  dir_dynamic_sw.data.clear();
}

// Queueing, set-up and clean-up each ask this anew, so the answer must not change within a pass.
int OBJ_lights_can_accelerate() { return glExt.sprites_avail != 0 && glExt.glsl_avail != 0; }

// Three set-ups: fixed-function fogged lights for kind 2, the processor path without shader
// support, and otherwise the light shader. Here lit is the night ratio and exposure the
// attenuation that scales the lights.
void OBJ_lights_setup_ogl_fast_light(int kind, float brightness, float lit, float exposure, xcam_class* cam)
{
  if (kind == light_type_fogged) {
    start_light_blending();
    OGL_setstate(0, 1, 1, 1, 0, 1);
    bind_light_texture(0);
    const float a = brightness * exposure;
    const float other = colr.night_vision_on ? 0.0f : 1.0f;
    a > 0.99f ? glColor3f(other, 1.0f, other) : glColor4f(other, 1.0f, other, a);
    if (glExt.glsl_avail) OGL_shader::unbind_shaders();
    // Saves the fog state for the caller to change. Clean-up pops it, so a missing clean-up call
    // leaves an entry on OpenGL's limited attribute stack.
    glPushAttrib(GL_FOG_BIT);
    return;
  }
  if (!OBJ_lights_can_accelerate()) {
    // Kept as a pointer for the display-list draws, so the camera must outlive them.
    s_fast_camera = cam;
    s_master_alpha = brightness;
    s_night_ratio = lit;
    if (cam) {
      refresh_modelview(cam);
      viewer_position(cam->modelview, s_light_sw_view.camera_loc);
      cam->CalcBillboardCamera(s_light_sw_view.h_semi, s_light_sw_view.v_semi);
    }
    start_light_blending();
    OGL_setstate(1, 1, 1, 1, 0, 1);
    bind_light_texture(0);
    if (glExt.glsl_avail) OGL_shader::unbind_shaders();
    // The processor draw hands OpenGL client addresses, which a bound buffer would turn into
    // offsets.
    if (glExt.vbo_avail) OGL_bind_vbo(0);
    return;
  }
  start_light_blending();
  OGL_setstate(1, 4, 1, 1, 0, 1);
  for (int i = 0; i < 4; ++i) bind_light_texture(i);
  // Built at the first shader set-up and kept for later ones, so an OpenGL context must exist by
  // then.
  if (!light_dir_shdr)
    light_dir_shdr = new OGL_shader("light_vert.glsl", nullptr, "light_frag.glsl", nullptr, light_uniforms, nullptr);
  light_dir_shdr->bind();
  set_light_uniforms(*light_dir_shdr, brightness, lit, exposure, cam);
}

// kind must be the one given to set-up: it decides whether the attribute stack is popped and
// whether the shader is released.
void OBJ_lights_clean_ogl_fast_light(int kind)
{
  const bool shader_path = kind != light_type_fogged && OBJ_lights_can_accelerate();
  if (kind == light_type_fogged) glPopAttrib();
  if (shader_path) OGL_shader::unbind_shaders();
  // A colour array leaves the current colour undefined; what draws next
  // expects it white.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (using_gbuffer()) {
    static const GLenum all[] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                                 GL_COLOR_ATTACHMENT3_EXT};
    if (glExt.glDrawBuffersARB) glExt.glDrawBuffersARB(4, all);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  if (shader_path && s_srgb_on) {
    glDisable(GL_FRAMEBUFFER_SRGB_EXT);
    s_srgb_on = false;
  }
}

// Needs an earlier software set-up, whose alpha, night ratio and viewer it uses. A list that lacks
// one of the five arrays is skipped.
void OBJ_lights_draw_billboard(xdl* list, float fraction)
{
  const float *pos = nullptr, *nrm = nullptr, *col = nullptr, *tex1 = nullptr, *tex2 = nullptr;
  const int* idx = nullptr;
  int count = 0, index_count = 0, stride = 0;
  xdl_get_data(list, &pos, &nrm, &col, &tex1, &tex2, &idx, &count, &index_count, &stride);
  if (!pos || !nrm || !col || !tex1 || !tex2 || stride <= 0) return;
  // A fraction of 0 means the whole list. Otherwise the count is cut, and the draw drops a broken
  // last quad: 40 vertices at 0.25 become 10, of which 8 are drawn.
  if (fraction != 0.0f) count = static_cast<int>(static_cast<float>(count) * fraction);
  lights_sw_draw_directional_tex(pos, nrm, col, tex1, tex2, stride, count, s_master_alpha, s_night_ratio,
                                 s_fast_camera);
}

// Handles the lights in runs of equal kind, so kinds 1, 1, 3, 1 make three runs. Kinds 1, 3, 5 and
// 6 are queued for the pass and kind 7 is drawn at once.
void OBJ_lights_draw_lights(int count, const OBJ_lightinfo* first, float, float phase, xcam_class* cam)
{
  if (count <= 0 || !first) return;
  refresh_modelview(cam);
  light_matrix m;
  // Without a camera the current model-view matrix is read directly; either way it must lead to
  // eye coordinates, because the streams are drawn without a further transform.
  if (cam)
    std::memcpy(m.m, cam->modelview, sizeof m.m);
  else
    glGetFloatv(GL_MODELVIEW_MATRIX, m.m);
  const bool fast = OBJ_lights_can_accelerate();
  const OBJ_lightinfo* last = first + count;
  for (const OBJ_lightinfo* run = first; run != last;) {
    const OBJ_lightinfo* end = run;
    while (end != last && end->kind == run->kind) ++end;
    // The data-driven kinds read their references with the viewer's position in model axes already
    // stored.
    if (run->kind >= 5 && run->kind <= 7) viewer_position(m.m, plg.viewer_pos);
    switch (run->kind) {
      case 1:
        if (fast)
          transform_dir_lights(run, end, dir_dynamic, &m, 0.0f, phase);
        else
          transform_dir_lights(run, end, dir_dynamic_sw, &m, 0.0f, phase);
        break;
      case 3:
        // Spill volumes have no processor path, so without shader support they are left out.
        if (fast) transform_spill_lights(run, end, spill_dynamic, &m, phase);
        break;
      case 5:
        for (const OBJ_lightinfo* l = run; l != end; ++l) queue_software_billboard(*l, m, phase);
        break;
      case 6:
        if (fast)
          for (const OBJ_lightinfo* l = run; l != end; ++l) queue_software_spill(*l, m, phase);
        break;
      case 7: draw_custom_lights(run, end, cam); break;
      default: break;  // ground lights are baked only
    }
    run = end;
  }
}

// Queues lights for an object with its own transform, which must lead straight to eye coordinates.
// Kinds 1 and 3 are taken; the data-driven and custom kinds are passed over, so no data reference
// is read and no camera is needed.
void OBJ_lights_push_detachable(int count, const OBJ_lightinfo* lights, const float transform[16], float phase)
{
  if (count <= 0 || !lights || !transform) return;
  light_matrix m;
  std::memcpy(m.m, transform, sizeof m.m);
  const bool fast = OBJ_lights_can_accelerate();
  const OBJ_lightinfo* last = lights + count;
  // Each pass takes at least one light, because a run starts with a light of its own kind, so the
  // loop ends.
  for (const OBJ_lightinfo* run = lights; run != last;) {
    const OBJ_lightinfo* end = run;
    while (end != last && end->kind == run->kind) ++end;
    if (run->kind == 1) {
      if (fast)
        transform_dir_lights(run, end, dir_dynamic, &m, 0.0f, phase);
      else
        transform_dir_lights(run, end, dir_dynamic_sw, &m, 0.0f, phase);
    } else if (run->kind == 3 && fast) {
      // Instanced objects have no software spill path.
      transform_spill_lights(run, end, spill_dynamic, &m, phase);
    }
    run = end;
  }
}
