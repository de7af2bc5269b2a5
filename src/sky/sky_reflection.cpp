// The water's sky reflection: three of the reflection sources chosen by
// the weather and the sun's or moon's height, blended on the GPU in one
// quad and copied into the texture the water draws with. Redrawn only when
// its sources or blend levels change visibly.
#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_state.h"
#include "shaders/ogl_shader.h"
#include "shell/shell_globals.h"
#include "sky/dome.h"
#include "sky/sky_frame.h"
#include "sky/sky_tables.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "ui/wins.h"

namespace {

// The numbers follow the order of the picture list in the loader, which puts picture i in the
// first reflection slot plus i; reorder both together.
constexpr int refl_night = 261, refl_ovc = 262, refl_stratus = 263, refl_snowy = 264;
constexpr int refl_sun_7_5 = 265, refl_sun_5_3 = 266, refl_sun_3_2 = 267, refl_sun_2_8 = 268, refl_sun_8_30 = 269,
              refl_sun_30_90 = 270, refl_moon_lo = 271, refl_moon_mid = 272, refl_moon_hi = 273;
constexpr int blend_mode = 27;
constexpr int final_flags = 1 | 0x400 | 0x200 | 0x80000 | 0x100000;  // RGB, clamped, uncompressed, full, no gamma
// A blend level must move by more than this from the last drawn one to cause a redraw.
constexpr float level_step = 0.01f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// src[0] is the base picture; src[1] is blended over it by level2, then src[2] by level3.
struct reflection_pick {
  int src[3];
  float level2, level3;
};

reflection_pick pick(const skyc_class& s, const sky_weather& w)
{
  const float dip = dome_class::dome_the_to_horiz();
  const float e = s.pitch_deg[sky_sun] + dip, m = s.pitch_deg[sky_moon] + dip;
  // Sinks the moon to -10 degrees as the sun climbs from -10 to -8, so the moon pictures have
  // given way to pure night when the first sun band begins. With the sun at -9 a moon at 20 counts
  // as 5.
  const float m_eff = std::clamp(m + (-10.0f - m) * (e + 10.0f) / 2.0f, std::min(m, -10.0f), std::max(m, -10.0f));
  const float T = std::max({w.cloud_type[0], w.cloud_type[1], w.cloud_type[2]});
  // Each is a peak of width 1 on either side of cloud types 6 and 5. Type 5.5 gives 0.5 for both
  // and takes stratus; types up to 4 or from 7 use the clear-sky bands.
  const float a = clamp01(1.0f - std::fabs(T - 6.0f)), b = clamp01(1.0f - std::fabs(T - 5.0f));
  float S = 0.0f;
  for (int c = 0; c < 3; ++c) S += s.sun_amb[c] + s.sun_dir[c];
  reflection_pick p{};
  if (a > 0.0f || b > 0.0f) {
    p.src[0] = b > 0.0f ? refl_stratus : refl_ovc;
    if (w.temperature_c < 0.0f && w.precipitation > 0.0f) p.src[0] = refl_snowy;
    p.src[1] = refl_ovc;
    p.src[2] = refl_night;
    // The overcast picture covers all at 2 miles or less and is gone at 10.
    p.level2 = clamp01(1.0f - (w.visibility_sm - 2.0f) / 8.0f);
    // The night picture covers all up to a light sum of 0.4 and vanishes at 1; a sum of 0.7 gives
    // a half.
    p.level3 = S < 0.0f ? 1.0f : S > 1.0f ? 0.0f : clamp01(1.6666f * (1.0f - S));
    return p;
  }
  // Above the limit, lo blends into hi over span degrees starting at from.
  struct band {
    float above;
    int lo, hi;
    float from, span;
  };
  // Must stay in descending order, as the first match wins. A sun at 3 degrees falls in the third
  // band and mixes its two pictures half and half. Each band starts with the picture the one below
  // ends with, so the change is continuous.
  static constexpr band sun_bands[] = {
      {19.0f, refl_sun_8_30, refl_sun_30_90, 19.0f, 41.0f}, {6.0f, refl_sun_2_8, refl_sun_8_30, 6.0f, 13.0f},
      {0.0f, refl_sun_3_2, refl_sun_2_8, 0.0f, 6.0f},        {-4.0f, refl_sun_5_3, refl_sun_3_2, -4.0f, 4.0f},
      {-6.0f, refl_sun_7_5, refl_sun_5_3, -6.0f, 2.0f},      {-8.0f, refl_night, refl_sun_7_5, -8.0f, 2.0f},
  };
  bool found = false;
  for (const band& k : sun_bands)
    if (e > k.above) {
      p.src[0] = k.lo, p.src[1] = k.hi, p.level2 = (e - k.from) / k.span;
      found = true;
      break;
    }
  // The sun is at -8 degrees or lower here, so the moon chooses: night to low from -10 to -5, low
  // to mid up to 10, mid to high up to 30.
  if (!found) {
    if (m_eff < -5.0f)
      p.src[0] = refl_night, p.src[1] = refl_moon_lo, p.level2 = (m_eff + 10.0f) / 5.0f;
    else if (m_eff < 10.0f)
      p.src[0] = refl_moon_lo, p.src[1] = refl_moon_mid, p.level2 = (m_eff + 5.0f) / 15.0f;
    else
      p.src[0] = refl_moon_mid, p.src[1] = refl_moon_hi, p.level2 = (m_eff - 10.0f) / 20.0f;
  }
  // Holds the end picture for a sun above 60, or a moon above 30 or below -10 degrees.
  p.level2 = clamp01(p.level2);
  p.src[2] = refl_ovc;
  // Murk adds the overcast picture, up to 0.75 at 3 miles or less and none at 10. The light sum
  // scales it, so a dark scene does not get a bright haze.
  p.level3 = 0.75f * clamp01(1.0f - (w.visibility_sm - 3.0f) / 7.0f) * clamp01(S);
  return p;
}

// All units share the same coordinates, so the pictures lie exactly over each other.
void quad(int e, int units)
{
  const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const float xy[4][2] = {{0, 0}, {0, static_cast<float>(e)}, {static_cast<float>(e), static_cast<float>(e)},
                          {static_cast<float>(e), 0}};
  glBegin(GL_QUADS);
  for (int c = 0; c < 4; ++c) {
    for (int u = 0; u < units; ++u) glMultiTexCoord2f(GL_TEXTURE0 + u, st[c][0], st[c][1]);
    glVertex2f(xy[c][0], xy[c][1]);
  }
  glEnd();
}

}  // namespace

void sky_reflection_texture(const skyc_class& s, const sky_weather& w)
{
  // What the last drawing used, not the last frame; slow drift therefore adds up until it passes
  // the step.
  static int old_src_tex1 = 0, old_src_tex2 = 0, old_src_tex3 = 0;
  static float old_src_rat2 = 0.0f, old_src_rat3 = 0.0f;
  static int old_sun_reflect_dxy = 0;
  if (!glXGetCurrentContext()) return;
  const reflection_pick p = pick(s, w);
  for (int src : p.src)
    if (!tman.tex_exists(src)) return;
  if (p.src[0] == old_src_tex1 && p.src[1] == old_src_tex2 && p.src[2] == old_src_tex3 &&
      std::fabs(p.level2 - old_src_rat2) <= level_step && std::fabs(p.level3 - old_src_rat3) <= level_step &&
      tman.tex_exists(sky_refl_final_slot))
    return;
  old_src_tex1 = p.src[0], old_src_tex2 = p.src[1], old_src_tex3 = p.src[2];
  old_src_rat2 = p.level2, old_src_rat3 = p.level3;
  int e = static_cast<int>(tman.scale_rat() * 1024.0f);
  // The quad is drawn into the window before it is copied, so a side taller than the window falls
  // back to 512.
  if (e > wins.draw_dy || e <= 0) e = 512;
  // The copy below only fills existing storage, so a new size or a lost texture needs a fresh load
  // first.
  if (e != old_sun_reflect_dxy || !tman.tex_exists(sky_refl_final_slot)) {
    old_sun_reflect_dxy = e;
    scratch_dx = scratch_dy = e;
    tman.load_texture(tex_fail_fatal, sky_refl_final_slot, final_flags, tex_load_now, "scratch_array-t_sun_refl_final");
  }

  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glViewport(0, 0, e, e);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, e, 0, e, 0, 4.0 * std::sqrt(2.0) * e);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  OGL_shader::unbind_shaders();
  OGL_setstate(1, 3, 1, 0, 1, 1);
  // With fewer texture units the upper layers are left out: one unit shows only the base picture.
  const int units = std::min(3, num_units);
  tman.bind_ref(p.src[0], 0, GL_REPLACE);
  if (units > 1) {
    tman.bind_ref(p.src[1], 1, blend_mode);
    TEX_set_blend_level(1, p.level2);
  }
  if (units > 2) {
    tman.bind_ref(p.src[2], 2, blend_mode);
    TEX_set_blend_level(2, p.level3);
  }
  quad(e, units);
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(sky_refl_final_slot, 0, 0);
  // Reads the lower left e by e pixels just drawn, so it must follow the quad and come before
  // anything else draws there.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, e, e);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  // Viewport and both matrices are put back for the caller, and the matrix mode is left at
  // modelview.
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}
