#include "shaders/ogl_hdr.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <string>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_hdr_pass.h"
#include "shaders/ogl_shader_conditional.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "world/colr.h"

UTL_stat hdr_use_bloom("hdr/use_bloom", stat_control, 0.0f);
UTL_stat hdr_blur_exp("hdr/blur_exp", stat_control, 0.5f);
UTL_stat hdr_use_post_aa("hdr/use_post_aa", stat_control, 0.0f);

namespace {

const char* const hdr_uniforms[] = {"u_offset", "u_kernel1", "u_kernel2", "u_tex1",   "u_tex2",         "u_tex3",
                                    "u_time",   "u_gamma",   "u_filter",  "u_tonemap_gain", nullptr};
enum {
  u_offset,
  u_kernel1,
  u_kernel2,
  u_tex1,
  u_tex2,
  u_tex3,
  u_time,
  u_gamma,
  u_filter,
  u_tonemap_gain,
};

const OGL_conditional_t hdr_def[] = {{"MODE", hdr_mode_count}, {nullptr, 0}};

// Fixed-function state per mode: fog, lighting and depth writes are always off.
struct mode_state {
  int tex_units;
  ogl_al_mode alpha;
  ogl_deR_mode depth_test;
};
constexpr mode_state mode_states[hdr_mode_count] = {
    {1, 0, 1},  // tone mapping
    {1, 0, 1},  // blur
    {2, 1, 0},  // heat: blended over the scene, behind what is nearer
    {2, 0, 1},  // bloom
    {3, 1, 1},  // edge-aware filter
    {1, 1, 1},  // simple filter
};

constexpr int blur_taps_per_side = 7;
// A weight of the outermost tap beyond this would overflow the weights.
constexpr float max_blur_exp = 1e6f;

// The symmetric 15-tap kernel: tap k weighs e^(k/7) before normalisation,
// so the centre weighs 1 and the outermost taps e.
std::array<float, 8> blur_kernel(float e)
{
  if (!(e >= 0.0f)) e = 0.0f;
  if (e > max_blur_exp) e = max_blur_exp;
  std::array<float, 8> w{};
  w[0] = 1.0f;
  float sum = 0.0f;
  for (int k = 1; k <= blur_taps_per_side; ++k) {
    w[k] = static_cast<float>(std::pow(static_cast<double>(e), k / 7.0));
    sum += w[k];
  }
  const float n = 1.0f / (1.0f + 2.0f * sum);
  for (float& v : w) v *= n;
  return w;
}

OGL_shader_conditional& hdr_family()
{
  static OGL_shader_conditional family("hdr.glsl", nullptr, "hdr.glsl", hdr_uniforms, nullptr, hdr_def, nullptr);
  return family;
}

float surface_w() { return static_cast<float>(wins.draw_dx); }
float surface_h() { return static_cast<float>(wins.draw_dy); }

// One blur pass of the picture in from_slot into target, at the surface's size.
void blur_pass(int from_slot, OGL_framebuffer* target, float offset_x, float offset_y)
{
  OGL_hdr_setup_shader(hdr_mode_blur, offset_x, offset_y);
  target->set_render_size(static_cast<int>(surface_w()), static_cast<int>(surface_h()));
  target->begin_render(1);
  // Bound after begin_render: re-creating the target's texture binds it on
  // unit 0, which would leave the pass reading what it writes.
  tman.bind_ref(from_slot, 0, 0);
  hdr_draw_surface_quad();
  target->end_render();
}

// While the scene is shown texel for pixel, it is sampled without
// filtering: a coordinate a hair off a texel's centre must not bleed a
// bright texel into its neighbours. The blur passes, which scale it, keep
// linear filtering.
class unfiltered_scene {
 public:
  unfiltered_scene(const OGL_framebuffer* scene)
      : on_(scene->render_width() == wins.draw_dx && scene->render_height() == wins.draw_dy)
  {
    if (on_) set_filter(GL_NEAREST);
  }
  ~unfiltered_scene()
  {
    if (on_) set_filter(GL_LINEAR);
  }
  unfiltered_scene(const unfiltered_scene&) = delete;
  unfiltered_scene& operator=(const unfiltered_scene&) = delete;

 private:
  // On the texture bound to unit 0, which is the scene's.
  static void set_filter(GLint f)
  {
    glActiveTexture(GL_TEXTURE0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  }
  bool on_;
};

}  // namespace

void OGL_hdr_setup_shader(int mode, float offset_x, float offset_y)
{
  if (mode < 0 || mode >= hdr_mode_count) {
    xer_write("ERROR: there is no HDR program for mode " + std::to_string(mode) + ".\n");
    return;
  }
  const mode_state& st = mode_states[mode];
  OGL_setstate(1, st.tex_units, 1, st.alpha, st.depth_test, 1);
  if (!glExt.glsl_avail) return;

  OGL_shader_conditional& hdr = hdr_family();
  const int32_t flags[1] = {mode};
  const uint64_t id = hdr.id_from_flags(flags);
  hdr.bind(id);
  hdr.uniform1i(id, u_tex1, 0);
  switch (mode) {
    case hdr_mode_blur: {
      const std::array<float, 8> k = blur_kernel(hdr_blur_exp.value);
      hdr.uniform2f(id, u_offset, offset_x, offset_y);
      hdr.uniform4f(id, u_kernel1, k[0], k[1], k[2], k[3]);
      hdr.uniform4f(id, u_kernel2, k[4], k[5], k[6], k[7]);
      break;
    }
    case hdr_mode_heat:
      hdr.uniform1i(id, u_tex2, 1);
      hdr.uniform1f(id, u_time, xtim.total_running_time);
      break;
    case hdr_mode_bloom:
      hdr.uniform1i(id, u_tex2, 1);
      break;
    case hdr_mode_edge_aa: {
      hdr.uniform1i(id, u_tex2, 1);
      hdr.uniform1i(id, u_tex3, 2);
      hdr.uniform2f(id, u_offset, offset_x, offset_y);
      const float dx = 1.0f / surface_w(), dy = 1.0f / surface_h();
      const float diagonals[8] = {-dx, -dy, dx, -dy, -dx, dy, dx, dy};
      const int32_t loc = hdr.get_uniform_loc(id, u_filter);
      if (loc >= 0) glExt.glUniform2fvARB(loc, 4, diagonals);
      break;
    }
    case hdr_mode_post_filter:
      hdr.uniform2f(id, u_offset, offset_x, offset_y);
      break;
    default:
      break;
  }
  // A gamma of 0 or less would turn every colour white.
  const float g = colr.gamma > 0.0f ? colr.gamma : 1.0f;
  hdr.uniform2f(id, u_gamma, g, 1.0f / g);
  hdr.uniform1f(id, u_tonemap_gain, skyc.tone_ratio);
  glColor4f(1, 1, 1, 1);
}

void OGL_hdr_prepare_blur(OGL_framebuffer* source, OGL_framebuffer* tmp, OGL_framebuffer* dest)
{
  hdr_surface_pass pass;
  blur_pass(source->tex_slot(), tmp, 1.0f / surface_w(), 0.0f);
  blur_pass(tmp->tex_slot(), dest, 0.0f, 1.0f / surface_h());
  OGL_shader::unbind_shaders();
}

void OGL_hdr_begin_heat(OGL_framebuffer* scene, OGL_framebuffer* blurred)
{
  scene->begin_render(1);
  if (has_capslock()) {
    // The shimmer's shapes themselves, for whoever places them.
    OGL_shader::unbind_shaders();
    OGL_setstate(1, 0, 1, 1, 0, 1);
    glColor4f(1, 1, 1, 1);
  } else {
    OGL_hdr_setup_shader(hdr_mode_heat, 0.0f, 0.0f);
    tman.bind_ref(blurred->tex_slot(), 0, 0);
    tman.bind_ref(hdr_noise_slot, 1, 0);
  }
  OGL_set_two_sided(1);
}

void OGL_hdr_end_heat(OGL_framebuffer* scene, OGL_framebuffer*)
{
  OGL_set_two_sided(0);
  scene->end_render();
  OGL_shader::unbind_shaders();
}

void OGL_hdr_to_screen(OGL_framebuffer* scene, OGL_framebuffer* blurred, int gbuffer_slot)
{
  hdr_surface_pass pass;
  const float dx = 1.0f / surface_w(), dy = 1.0f / surface_h();
  if (hdr_use_bloom.value != 0.0f) {
    OGL_hdr_setup_shader(hdr_mode_bloom, 0.0f, 0.0f);
    tman.bind_ref(scene->tex_slot(), 0, 0);
    tman.bind_ref(blurred->tex_slot(), 1, 0);
  } else if (hdr_use_post_aa.value == 0.0f) {
    OGL_hdr_setup_shader(hdr_mode_tone_map, 0.0f, 0.0f);
    tman.bind_ref(scene->tex_slot(), 0, 0);
  } else if (hdr_use_post_aa.value == 1.0f) {
    OGL_hdr_setup_shader(hdr_mode_edge_aa, dx, dy);
    tman.bind_ref(scene->tex_slot(), 0, tex_mode_bind_only);
    tman.bind_ref(gbuffer_slot + 1, 1, tex_mode_bind_only);
    tman.bind_ref(gbuffer_slot + 2, 2, tex_mode_bind_only);
  } else {
    OGL_hdr_setup_shader(hdr_mode_post_filter, dx, dy);
    tman.bind_ref(scene->tex_slot(), 0, tex_mode_bind_only);
  }
  {
    const unfiltered_scene exact(scene);
    hdr_draw_surface_quad();
  }
  OGL_shader::unbind_shaders();
}
