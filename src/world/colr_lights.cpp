// The light on the cockpit colours and the colour rules that apply it.
#include <algorithm>

#include "fm/flt.h"
#include "ogl/ogl_colors.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int lit_col = 57;
// Paired by position with lit_arc_cols: slot 11 feeds 58, 14 feeds 59 and 16 feeds 60.
constexpr int arc_cols[3] = {11, 14, 16};
constexpr int lit_arc_cols[3] = {58, 59, 60};
// Panel brightness below this is off.
constexpr float dim_floor = 0.01f;
constexpr int forward_view = 0;

}  // namespace

// Slot 57 must hold the current instrument's light before this runs, as the products are stored
// and don't follow later changes to it.
void colr_class::set_lit_arc()
{
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) slots[lit_arc_cols[a]][c] = slots[arc_cols[a]][c] * slots[lit_col][c];
}

void colr_class::set_lites_for_cockpit() { cockpit_lites_now(cockpit_light_level); }

void colr_class::cockpit_lites_now(float rgb[3]) const
{
  // The empty check also guards the reads of veh[0] below.
  if (skyc.use_cockpit_lights == 0.0f || veh.empty()) {
    std::copy(outside_light_level, outside_light_level + 3, rgb);
    return;
  }
  const float* lite = zoom.view_type == forward_view ? veh[0].acf_rgb_lite_front : veh[0].acf_rgb_lite_side;
  float b = std::clamp(navi.cockpit_lights, 0.0f, 1.0f) * skyc.light_attenuation;
  // With b at 0 the lamp term vanishes, so the outside light alone sets the level.
  if (b < dim_floor || flt[0].broken(0, sys_fail_lites_floodlight, 0)) b = 0.0f;
  // The brighter source wins rather than the sum: outside 0.2 against a lamp of 0.5 * 0.8 gives
  // 0.4.
  for (int c = 0; c < 3; ++c) rgb[c] = std::max(outside_light_level[c], b * lite[c]);
}

void colr_class::apply_night_vision(float rgb[3]) const
{
  if (!night_vision_on) return;
  // The lower limit leaves black faintly green at 0.01; (0.5, 0.3, 0.4) sums to 1.2 and is held at
  // 1.
  const float level = std::clamp(rgb[0] + rgb[1] + rgb[2], 0.01f, 1.0f);
  rgb[0] = 0.0f;
  rgb[1] = level;
  rgb[2] = 0.0f;
}

// The indexed rule lives with the OpenGL colour calls, which the 2-D
// drawing helpers share.
void colr_class::set_index(int col, float alpha) const { OGL_setcolor(col, alpha); }

void colr_class::set_rgba(float r, float g, float b, float a, int unlit) const
{
  float rgb[3] = {r, g, b};
  if (unlit == 0)
    for (int c = 0; c < 3; ++c) rgb[c] *= cockpit_light_level[c];
  // Comes after the light, so that night vision's green level reflects the lit colour.
  apply_night_vision(rgb);
  OGL_set_rgb(rgb, a);
}
