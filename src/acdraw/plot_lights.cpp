// The aircraft's outside lights as glowing points at their place on the
// airframe, lit as their switches and flashers say.
#include <GL/gl.h>

#include <cmath>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "obj/obj_write_v8.h"
#include "ogl/gl_state.h"
#include "shaders/terrain_switch.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "veh/veh.h"

namespace {

// How bright light l shines now, 0 to 1.
float brightness(const flt_class& f, const veh_lite_class& l)
{
  const float t = xtim.total_running_time;
  switch (l.lite_type) {
    case veh_lite_type::landing:
      return l.index >= 0 && l.index < flt_landing_light_switches ? f.landing_lights_brightness_ratio[l.index] : 0.0f;
    case veh_lite_type::taxi: return f.taxi_light;
    case veh_lite_type::spot: return f.spot_light;
    case veh_lite_type::nav_left:
    case veh_lite_type::nav_right:
    case veh_lite_type::nav_tail: return f.nav_light;
    case veh_lite_type::strobe: return f.strobe_lights_on && std::fmod(t, 1.2f) < 0.08f ? 1.0f : 0.0f;
    case veh_lite_type::beacon_rotate:
    case veh_lite_type::beacon_strobe: return f.beacon_lights_on && std::fmod(t, 1.0f) < 0.15f ? 1.0f : 0.0f;
    default: return 0.0f;
  }
}

void colour_of(const veh_lite_class& l, float rgb[3])
{
  rgb[0] = rgb[1] = rgb[2] = 1.0f;
  if (l.lite_type == veh_lite_type::nav_left) rgb[1] = rgb[2] = 0.1f;
  if (l.lite_type == veh_lite_type::nav_right) rgb[0] = rgb[2] = 0.1f;
  if (l.lite_type == veh_lite_type::beacon_rotate || l.lite_type == veh_lite_type::beacon_strobe) rgb[1] = rgb[2] = 0.1f;
  if (l.has_tint() && (l.rgb[0] + l.rgb[1] + l.rgb[2]) > 0.0f)
    for (int c = 0; c < 3; ++c) rgb[c] = l.rgb[c];
}

// The plain named light of the light table that stands for a kind; the
// other kinds are parameterised lights there, which no name alone gives.
const char* export_name(veh_lite_type t)
{
  switch (t) {
    case veh_lite_type::nav_left: return "airplane_nav_left";
    case veh_lite_type::nav_right: return "airplane_nav_right";
    case veh_lite_type::nav_tail: return "airplane_nav_tail";
    default: return nullptr;
  }
}

}  // namespace

void veh_class::plot_lights(int, int, int, OBJ_create* builder)
{
  if (!flt_link || lite.empty()) return;
  const flt_class& f = *flt_link;
  // An exported light is switched by the simulator, so each goes out
  // whether it shines in this frame or not.
  if (builder && builder->has_output)
    for (const veh_lite_class& l : lite)
      if (const char* name = export_name(l.lite_type))
        builder->add_named_light(l.v10_att_x_acf_prt_now, l.v10_att_y_acf_prt_now, l.v10_att_z_acf_prt_now, name);
  OGL_terrain_shader_clean();
  OGL_setstate(0, 0, 1, 1, 0, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // Lights show more by night than by day.
  glPointSize(skyc.lights_on > 0.0f ? 6.0f : 3.0f);
  glBegin(GL_POINTS);
  for (const veh_lite_class& l : lite) {
    const float b = brightness(f, l);
    if (b <= 0.0f) continue;
    float rgb[3];
    colour_of(l, rgb);
    glColor4f(rgb[0], rgb[1], rgb[2], b);
    glVertex3f(l.v10_att_x_acf_prt_now, l.v10_att_y_acf_prt_now, l.v10_att_z_acf_prt_now);
  }
  glEnd();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPointSize(1.0f);
}
