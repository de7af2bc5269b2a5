/*
 * Prepares the graphics state and the shader for drawing cloud puffs, either as shadows into an
 * off-screen texture or as visible clouds. wxr_setup_render comes first: it derives the sun and
 * view directions, aims the shadow camera and clears the shadow texture. Each pass is then opened
 * by a shadow or plot setup, adjusted by the clipping, texture and squish setters, and closed by
 * the matching clean call. wxr_finish_render restores the common state after the passes. The
 * current shader pointer is shared by all of them and is null outside a pass, which turns the
 * setters' shader work off.
 */
#include "weather/wxr_render_setup.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_viewport.h"
#include "render/ren_switches.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shaders/ogl_shader_conditional.h"
#include "sky/ligt.h"
#include "sky/sky_colors.h"
#include "sky/sky_tables.h"
#include "shell/shell_globals.h"
#include "tex/tex_flags.h"
#include "tex/tman.h"
#include "utl/stats.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_region.h"
#include "weather/wxr_shadow_map.h"
#include "world/colr.h"

namespace {

// Named settings with their starting values; the code below reads them at each use, so a change
// shows at the next setup or setter call.
UTL_stat soft_occlude("clouds/soft_occlude", stat_control, 0.0f);
UTL_stat image_size_x("clouds/image_size_x", stat_control, 512.0f);
UTL_stat image_size_y("clouds/image_size_y", stat_control, 512.0f);
UTL_stat shad_radius("clouds/shad_radius", stat_control, 1.0f);
UTL_stat plot_radius("clouds/plot_radius", stat_control, 1.0f);
UTL_stat shad_alpha_dry("clouds/shad_alpha_dry", stat_control, 0.3f);
UTL_stat shad_alpha_wet("clouds/shad_alpha_wet", stat_control, 0.3f);
UTL_stat spec_gain("clouds/spec_gain", stat_control, 2.0f);
UTL_stat bias_slope("clouds/bias_slope", stat_control, 10.0f);
UTL_stat bias_const("clouds/bias_const", stat_control, 1.0f);
UTL_stat limit_far("clouds/limit_far", stat_control, 1.0f);
UTL_stat shadow_size("clouds/shadow_size", stat_control, 512.0f);
UTL_stat diffuse_gain("clouds/diffuse_gain", stat_control, 1.0f);
UTL_stat ambient_gain("clouds/ambient_gain", stat_control, 1.0f);
UTL_stat light_curve_ratio("clouds/light_curve_ratio", stat_control, 1.0f);
UTL_stat light_curve_power("clouds/light_curve_power", stat_control, 0.75f);
UTL_stat debug_color_layers("clouds/debug_color_layers", stat_control, 0.0f);
UTL_stat alpha_2d("clouds/2d_alpha", stat_control, 1.0f);
UTL_stat alpha_layer0("clouds/alpha_layer_0", stat_control, 0.5f);
UTL_stat alpha_layer1("clouds/alpha_layer_1", stat_control, 0.5f);
UTL_stat alpha_layer2("clouds/alpha_layer_2", stat_control, 0.5f);
UTL_stat alpha_layer3("clouds/alpha_layer_3", stat_control, 0.5f);
UTL_stat alpha_layer4("clouds/alpha_layer_4", stat_control, 0.5f);
UTL_stat alpha_layer5("clouds/alpha_layer_5", stat_control, 0.5f);
UTL_stat radius_for_2d("clouds/radius_for_2d", stat_control, 0.0f);
UTL_stat debug_overdraw("clouds/debug_overdraw", stat_control, 0.0f);
UTL_stat overdraw_control("clouds/overdraw_control", stat_control, 0.75f);

// Indexed by the clipping layer, which wxr_set_clipping limits to 0..5.
UTL_stat* const reso_alpha_list[6] = {&alpha_layer0, &alpha_layer1, &alpha_layer2,
                                      &alpha_layer3, &alpha_layer4, &alpha_layer5};

// The order must match the enumeration below, whose values are positions in this list; a new
// uniform goes into both at the same place. The null ends the list.
const char* const unis[] = {"u_tex",          "u_diffuse_lookup", "u_ambient_lookup", "u_diffuse_gain",
                            "u_zbuf",         "u_ambient_gain",   "u_tex_the_scale",  "u_clip_params",
                            "u_cell_params",  "u_squish_params",  "u_spin_mix",       "u_rad_plot",
                            "u_rad_shad",     "u_spec_gain",      "u_alpha_plot",     "u_alpha_shad",
                            "u_direct_rgb",   "u_ambient_rgb",    "u_strike_axis",    "u_strike_axis_sqr_len",
                            "u_strike_bottom", "u_strike_brightness", "u_gamma",      "u_light_curve",
                            "u_amb_dir",      "u_amb_rgb",        "u_alpha_cut",      nullptr};
enum {
  u_tex, u_diffuse_lookup, u_ambient_lookup, u_diffuse_gain, u_zbuf, u_ambient_gain, u_tex_the_scale,
  u_clip_params, u_cell_params, u_squish_params, u_spin_mix, u_rad_plot, u_rad_shad, u_spec_gain, u_alpha_plot,
  u_alpha_shad, u_direct_rgb, u_ambient_rgb, u_strike_axis, u_strike_axis_sqr_len, u_strike_bottom,
  u_strike_brightness, u_gamma, u_light_curve, u_amb_dir, u_amb_rgb, u_alpha_cut
};
// Each condition with its number of values. The flags array in wxr_setup_render_any fills them by
// position, so both must keep the same order.
const OGL_conditional_t cond[] = {{"PASS", 2}, {"CHECK_Z", 2}, {"SPIN", 3}, {"USE_TEXTURED_SUN", 2},
                                  {"HDR", 2},  {"KILL_PUFFS", 2}, {nullptr, 0}};

constexpr int bind_mode_plain = 33;
constexpr int overdraw_tex_slot = 2;
constexpr float deg = 0.017453292519943295f;

// The shadow target needs no depth: puffs darken it in any order.
constexpr std::uint32_t shadow_tex_flags = 2u | static_cast<std::uint32_t>(flag_clamp);  // RGBA, clamped at the edges
// Maps -1..1 of the shadow camera's clip space to 0..1 of the texture.
constexpr float SMatrix[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};

// Created at the first setup on a machine with framebuffer objects and then kept; while it is null
// there are no shadow passes.
OGL_framebuffer* fbo_shad = nullptr;
GLint saved_viewport[4] = {};

// Set by wxr_setup_render_any and cleared by wxr_clean_render_plot; clip_id names the shader
// variant that the setters must address in between.
OGL_shader_conditional* clip_shader = nullptr;
std::uint64_t clip_id = 0;
wxr_render_state state = {{0.0f, 1.0f, 200000.0f, 2100000.0f}, {1, 1, 0, 0}, {1, 0}, 1, 0, 0, 0, -1, false};
// The view's back direction from the last wxr_setup_render, kept so that later passes can work out
// the spin weight.
float back_now[3] = {0, 0, 1};

OGL_shader_conditional& cloud_shader()
{
  // Built on the first call rather than at program start, when there is no graphics context yet.
  static OGL_shader_conditional shader("cloud_puffs.glsl", nullptr, "cloud_puffs.glsl", unis, nullptr, cond,
                                       "#define NUM_EXTRA_LIGHTS 0\n");
  return shader;
}

void set_colour_for_layer(int layer)
{
  static constexpr float rgb[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
  // A negative layer leaves the current colour untouched.
  if (layer < 0) return;
  const float* c = rgb[layer % 6];
  glColor4f(c[0], c[1], c[2], 1.0f);
}

}  // namespace

xcam_class wxr_shadow_cam;

const wxr_render_state& wxr_render_state_now() { return state; }

// A smooth step on how steeply the view looks up or down: 0 up to 0.5, 1 from 0.95, and 0.5 at the
// midpoint 0.725.
float wxr_spin_weight(float back_y)
{
  const float t = std::clamp((std::fabs(back_y) - 0.5f) / 0.45f, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Blends by the mean of rain and storms: dry 0.2, wet 0.6 and both at 0.5 give 0.4. Taking the
// smaller and larger end for the clamp lets wet lie below dry.
float wxr_shadow_alpha(float dry, float wet, float rain, float storms)
{
  const float q = std::clamp((rain + storms) / 2.0f, 0.0f, 1.0f);
  return std::clamp(dry + (wet - dry) * q, std::min(dry, wet), std::max(dry, wet));
}

void wxr_setup_render(float* back, float* sun)
{
  // Without framebuffer objects the target would be cleared in the window
  // itself, over the scene drawn so far: such machines get no cloud shadows.
  const int size = std::max(1, static_cast<int>(shadow_size.value));
  if (!fbo_shad && glExt.framebuf_avail)
    fbo_shad = new OGL_framebuffer(wxr_cloud_shadow_slot, shadow_tex_flags, 0, size, size, 0, 0, "cloud_shadow");
  // Applied on every setup, so a changed size setting reaches a target that already exists.
  if (fbo_shad) fbo_shad->set_render_size(size, size);

  // Heading 0 at the horizon gives -z, heading 90 gives +x, and a pitch of 90 gives +y, which is
  // up.
  const float h = skyc.heading_deg[0] * deg, e = skyc.pitch_deg[0] * deg;
  sun[0] = std::sin(h) * std::cos(e);
  sun[1] = std::sin(e);
  sun[2] = -std::cos(h) * std::cos(e);
  // The cached matrix is read back only when marked stale; the shadow camera and the back
  // direction below both depend on it.
  if (xcam.modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, xcam.modelview);
    xcam.modelview_stale = false;
  }
  const float toward_ground[3] = {-sun[0], -sun[1], -sun[2]};
  wxr_shadow_cam.LookAtCamera(xcam, toward_ground, 1.0f, 0.0f, limit_far.value);
  wxr_shadow_cam.modelview_stale = false;
  // The matrix is stored by columns, so elements 2, 6 and 10 form its third row: the camera's
  // backward axis in world coordinates.
  back[0] = xcam.modelview[2];
  back[1] = xcam.modelview[6];
  back[2] = xcam.modelview[10];
  std::copy(back, back + 3, back_now);

  // The lighting projects the map from its own eye space: take it back to
  // the world, then into the shadow camera's texture.
  float eye_mv[16], eye_to_world[16], to_shadow[16], clip[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, eye_mv);
  // If the matrix cannot be inverted, the shadow matrix keeps its previous value.
  if (invertMatrixf(eye_to_world, eye_mv)) {
    multMatrixf(to_shadow, wxr_shadow_cam.modelview, eye_to_world);
    multMatrixf(clip, wxr_shadow_cam.projection, to_shadow);
    multMatrixf(wxr_shadow_matrix, SMatrix, clip);
  }

  if (fbo_shad) {
    GLfloat clear[4];
    // The clear colour is global state, so it is saved here and put back once the target is
    // cleared.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    fbo_shad->begin_render(1);
    // White means full light. The shadow blend only scales down what is there, so two puffs of
    // alpha 0.3 leave 0.7 and then 0.49.
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    fbo_shad->end_render();
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
  }
  OGL_set_two_sided(1);
}

bool wxr_shadow_target_ready() { return fbo_shad != nullptr; }

void wxr_setup_render_shad() { wxr_setup_render_any(true, 3, true); }

void wxr_setup_render_plot(rendering_pass pass, bool kill_puffs)
{
  // The overdraw display needs an empty background, so this wipes whatever the current target
  // already shows.
  if (debug_overdraw.value != 0.0f) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  wxr_setup_render_any(false, pass, kill_puffs);
}

void wxr_setup_render_any(bool shadow, rendering_pass pass, bool kill_puffs)
{
  const float w = wxr_spin_weight(back_now[1]);
  state.spin_mix = w;
  // The clamp in the weight makes 0 and 1 exact, so the comparisons hold; values in between choose
  // the variant that mixes by u_spin_mix.
  state.spin = w == 0.0f ? 0 : (w == 1.0f ? 2 : 1);
  // Shadow strength follows the uniform weather of the master region, not the weather at the
  // viewed place.
  const wxr_envelope_class& u = wxr_region_master_reference.uniform_env;
  state.alpha_shad = wxr_shadow_alpha(shad_alpha_dry.value, shad_alpha_wet.value, u.rain_percent,
                                      u.thunderstorm_percent);
  state.alpha_plot = 1.0f;
  // Returning here leaves the shader pointer null, so the setters send nothing and the shadow
  // clean-up pops no matrices.
  if (!glExt.glsl_avail || (shadow && !fbo_shad)) return;

  glEnable(GL_BLEND);
  if (shadow)
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  OGL_setstate(1, 4, 1, 3, shadow ? 1 : 0, 1);

  OGL_shader_conditional& s = cloud_shader();
  const bool hdr = REN_use_HDR(pass);
  const std::int32_t flags[6] = {shadow ? 0 : 1, hdr ? 1 : 0, state.spin, 1, hdr && !shadow ? 1 : 0,
                                 kill_puffs ? 1 : 0};
  clip_id = s.id_from_flags(flags);
  s.bind(clip_id);
  s.uniform1i(clip_id, u_tex, 0);
  s.uniform1f(clip_id, u_rad_plot, plot_radius.value);
  s.uniform1f(clip_id, u_rad_shad, shad_radius.value);
  // Gains are raised to the display gamma: at 2.2 a gain of 2 becomes about 4.6, while 1 stays 1.
  s.uniform1f(clip_id, u_spec_gain, std::pow(spec_gain.value, colr.gamma));
  s.uniform1f(clip_id, u_alpha_plot, 1.0f);
  s.uniform1f(clip_id, u_alpha_shad, state.alpha_shad);
  // The rest concerns lighting, clipping and texture cells, which are set for the plot pass alone.
  if (!shadow) {
    s.uniform2f(clip_id, u_alpha_cut, overdraw_control.value, 1.0f - overdraw_control.value);
    s.uniform1i(clip_id, u_diffuse_lookup, 2);
    s.uniform1f(clip_id, u_diffuse_gain, std::pow(diffuse_gain.value, colr.gamma));
    // The unit numbers 2 and 3 given to the two lookups must match the units their textures are
    // bound to.
    if (tman.tex_exists(sky_puff_dir_slot)) tman.bind_ref(sky_puff_dir_slot, 2, bind_mode_plain);
    s.uniform1i(clip_id, u_ambient_lookup, 3);
    s.uniform1f(clip_id, u_ambient_gain, std::pow(ambient_gain.value, colr.gamma));
    if (tman.tex_exists(sky_puff_amb_slot)) tman.bind_ref(sky_puff_amb_slot, 3, bind_mode_plain);
    // Scale and offset of a straight line over the cosine: 100 degrees maps to 0 and 70 degrees to
    // 1.
    const float c70 = std::cos(70.0f * deg), c100 = std::cos(100.0f * deg);
    s.uniform2f(clip_id, u_tex_the_scale, 1.0f / (c70 - c100), -c100 / (c70 - c100));
    const float* c = state.clip_params;
    s.uniform4f(clip_id, u_clip_params, c[0], c[1], c[2], c[3]);
    // Starting values for a texture of 4 by 4 cells: the size of a cell, then half of it.
    // wxr_set_texture replaces them.
    s.uniform4f(clip_id, u_cell_params, 0.25f, 0.25f, 0.125f, 0.125f);
    s.uniform2f(clip_id, u_squish_params, 1.0f, 0.0f);
    s.uniform3f(clip_id, u_direct_rgb, skyc.sun_diffuse_rgb[0], skyc.sun_diffuse_rgb[1], skyc.sun_diffuse_rgb[2]);
    s.uniform3f(clip_id, u_ambient_rgb, skyc.sun_ambient_rgb[0], skyc.sun_ambient_rgb[1], skyc.sun_ambient_rgb[2]);
    s.uniform1f(clip_id, u_spin_mix, w);
    const float* top = ligt.bolt_top;
    const float* bottom = ligt.bolt_base;
    const float d[3] = {top[0] - bottom[0], top[1] - bottom[1], top[2] - bottom[2]};
    // The fourth number makes the dot product with a point measure from the bolt's bottom; divided
    // by the squared length it runs from 0 there to 1 at the top. For heights 100 to 300, a point
    // at 200 gives 20000 / 40000 = 0.5.
    s.uniform4f(clip_id, u_strike_axis, d[0], d[1], d[2], -(bottom[0] * d[0] + bottom[1] * d[1] + bottom[2] * d[2]));
    s.uniform1f(clip_id, u_strike_axis_sqr_len, d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    s.uniform3f(clip_id, u_strike_bottom, bottom[0], bottom[1], bottom[2]);
    s.uniform1f(clip_id, u_strike_brightness, ligt.flash_level * 1000000.0f);
    if (hdr) s.uniform1i(clip_id, u_zbuf, 1);
    s.uniform2f(clip_id, u_gamma, colr.gamma, 1.0f / colr.gamma);
    s.uniform4f(clip_id, u_light_curve, light_curve_ratio.value, 1.0f - light_curve_ratio.value,
                light_curve_power.value, 0.0f);
  }
  clip_shader = &s;
  state.in_pass = true;
  set_colour_for_layer(state.clip_layer);
  if (shadow) {
    fbo_shad->begin_render(1);
    glGetIntegerv(GL_VIEWPORT, saved_viewport);
    OGL_screensize(2, 0.0f, 0.0f, 0.0f, 0.0f);
    // Both matrix stacks are pushed here and popped in wxr_clean_render_shad, so each shadow setup
    // needs its clean call.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixf(wxr_shadow_cam.projection);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(wxr_shadow_cam.modelview);
    wxr_shadow_cam.modelview_stale = false;
    wxr_shadow_cam.ResetFakeFarClippingPlane();
  }
  glMultiTexCoord3f(GL_TEXTURE1, 0.0f, 0.0f, radius_for_2d.value);
}

void wxr_set_clipping(float c0, float c1, float c2, float c3, int layer)
{
  // The far limits never reach past the cloud fog distances, whatever the caller asks for.
  c2 = std::min(c2, skyc.near_fog_cld);
  c3 = std::min(c3, skyc.far_fog_cld);
  state.clip_params[0] = c0;
  state.clip_params[1] = c1;
  state.clip_params[2] = c2;
  state.clip_params[3] = c3;
  // Layer -1 stands for no layer: the remembered one stays, and the alpha below is the 2d one.
  if (layer != -1) state.clip_layer = layer;
  // The limits are already stored at this point, so a call outside a pass still takes effect at
  // the next plot setup.
  if (!clip_shader) return;
  clip_shader->uniform4f(clip_id, u_clip_params, c0, c1, c2, c3);
  float a = alpha_2d.value;
  // The overdraw display outranks the layer alphas; a setting of 1 gives each puff an alpha of
  // 1/255.
  if (debug_overdraw.value > 0.0f)
    a = debug_overdraw.value / 255.0f;
  else if (layer != -1)
    a = reso_alpha_list[std::clamp(layer, 0, 5)]->value;
  state.alpha_plot = a;
  clip_shader->uniform1f(clip_id, u_alpha_plot, a);
  static constexpr float rgb[8][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                      {1, 1, 0}, {1, 0.5f, 0}, {0, 1, 1}, {1, 0, 1}};
  const float* c = debug_color_layers.value > 0.0f && layer >= 0 ? rgb[layer % 8] : rgb[0];
  glColor4f(c[0], c[1], c[2], 1.0f);
}

void wxr_set_texture(int tex_slot, float cells_across, float cells_down)
{
  if (!clip_shader) return;
  // A zero count means an undivided texture: full size and no half-cell offset. Otherwise 4 cells
  // across give 0.25 and 0.125.
  const bool none = cells_across == 0.0f || cells_down == 0.0f;
  float* p = state.cell_params;
  p[0] = none ? 1.0f : 1.0f / cells_across;
  p[1] = none ? 1.0f : 1.0f / cells_down;
  p[2] = none ? 0.0f : 0.5f / cells_across;
  p[3] = none ? 0.0f : 0.5f / cells_down;
  clip_shader->uniform4f(clip_id, u_cell_params, p[0], p[1], p[2], p[3]);
  // The overdraw display swaps the texture but keeps the cell layout of the one requested.
  const int slot = debug_overdraw.value != 0.0f ? overdraw_tex_slot : tex_slot;
  if (tman.tex_exists(slot)) tman.bind_ref(slot, 0, bind_mode_plain);
}

void wxr_set_squish(float squish)
{
  if (!clip_shader) return;
  state.squish_params[0] = squish;
  state.squish_params[1] = 1.0f - squish;
  clip_shader->uniform2f(clip_id, u_squish_params, squish, 1.0f - squish);
}

void wxr_clean_render_shad()
{
  // Must be read before the plot clean-up clears the pointer. Without a pass there is no target to
  // end, and popping would unbalance the matrix stacks.
  const bool drawn = clip_shader != nullptr;
  wxr_clean_render_plot();
  if (!drawn) return;
  fbo_shad->end_render();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glViewport(saved_viewport[0], saved_viewport[1], saved_viewport[2], saved_viewport[3]);
}

void wxr_clean_render_plot()
{
  wxr_bucket_set_coordinates(nullptr);
  clip_shader = nullptr;
  state.in_pass = false;
  OGL_setclientstate(0, 0, 0);
  // A buffer left bound would make later array pointers be read as offsets into it.
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
}

void wxr_finish_render()
{
  if (glExt.glsl_avail) OGL_shader::unbind_shaders();
  OGL_set_two_sided(0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Tells the renderer which texture holds the shadows; without a target the field keeps its
  // value.
  if (fbo_shad) ren.cloud_shadow_tex = wxr_cloud_shadow_slot;
}
