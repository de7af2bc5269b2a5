// The aircraft's outside lights at their place on the airframe: through
// the light table, every kind with its glow, flare, cone and spill parts,
// or as glowing points lit as their switches and flashers say.
#include <GL/gl.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "acdraw/acdraw_state.h"
#include "acdraw/build_any_light.h"
#include "fm/flt.h"
#include "obj/obj_app_hooks.h"
#include "obj/obj_lightinfo.h"
#include "obj/obj_write_v8.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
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
      // A switch number outside the table leaves the light dark instead of reading past the array.
      return l.index >= 0 && l.index < flt_landing_light_switches ? f.landing_lights_brightness_ratio[l.index] : 0.0f;
    case veh_lite_type::taxi: return f.taxi_light;
    case veh_lite_type::spot: return f.spot_light;
    case veh_lite_type::nav_left:
    case veh_lite_type::nav_right:
    case veh_lite_type::nav_tail: return f.nav_light;
    // A flash of 0.08 seconds every 1.2 seconds: at t = 2.45 the remainder is 0.05 and the strobe
    // is lit, at t = 2.5 it is dark. All strobes flash together, since they share the running
    // time.
    case veh_lite_type::strobe: return f.strobe_lights_on && std::fmod(t, 1.2f) < 0.08f ? 1.0f : 0.0f;
    case veh_lite_type::beacon_rotate:
    // Both beacon kinds blink alike here, lit for the first 0.15 of each second.
    case veh_lite_type::beacon_strobe: return f.beacon_lights_on && std::fmod(t, 1.0f) < 0.15f ? 1.0f : 0.0f;
    // Kinds without a case, the generic light among them, stay dark when drawn as points; the
    // light table path does have entries for generic lights.
    default: return 0.0f;
  }
}

void colour_of(const veh_lite_class& l, float rgb[3])
{
  // Starts white, then the kind sets its colour: red for the left navigation light and the
  // beacons, green for the right. The record's own tint comes last and so wins over the kind.
  rgb[0] = rgb[1] = rgb[2] = 1.0f;
  if (l.lite_type == veh_lite_type::nav_left) rgb[1] = rgb[2] = 0.1f;
  if (l.lite_type == veh_lite_type::nav_right) rgb[0] = rgb[2] = 0.1f;
  if (l.lite_type == veh_lite_type::beacon_rotate || l.lite_type == veh_lite_type::beacon_strobe) rgb[1] = rgb[2] = 0.1f;
  // A tint that sums to zero is passed over, as it would make the light black.
  if (l.has_tint() && (l.rgb[0] + l.rgb[1] + l.rgb[2]) > 0.0f)
    for (int c = 0; c < 3; ++c) rgb[c] = l.rgb[c];
}

// One light-table entry drawn for a kind of aircraft light: its name, the
// name an export gives it, and how its parameters come from the record.
enum class light_params { none, sized, cone, spill, strobe_spill, fixed };
// Which of a to d are read depends on params: sized and strobe_spill use a, cone uses a and b,
// fixed uses all four, none and spill use none. A null export_name marks an entry that has no name
// of its own in an export.
struct light_entry {
  const char* name;
  const char* export_name;
  light_params params;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;  // the entry's own numbers
};

// Each kind's entries in drawing order; the core of a landing light, the
// strobe's omni light, the beacons and the navigation lights are what an
// export names.
const std::vector<light_entry>& entries_of(veh_lite_type t)
{
  // The lists are static, so they are built once and the returned references stay valid. Kinds
  // without entries get this empty list, and the caller's loop then draws nothing.
  static const std::vector<light_entry> none;
  static const std::vector<light_entry> landing = {
      {"airplane_landing_core", "airplane_landing", light_params::sized, 0.8},
      {"airplane_landing_glow", nullptr, light_params::sized, 2.0},
      {"airplane_landing_flare", nullptr, light_params::sized, 4.0},
      {"airplane_landing_cone", nullptr, light_params::cone, 12.0, 5.0},
      {"airplane_landing_sp", nullptr, light_params::spill}};
  static const std::vector<light_entry> taxi = {
      {"airplane_taxi_core", nullptr, light_params::sized, 0.8},
      {"airplane_taxi_glow", nullptr, light_params::sized, 2.0},
      {"airplane_taxi_flare", nullptr, light_params::sized, 4.0},
      {"airplane_taxi_cone", nullptr, light_params::cone, 12.0, 5.0},
      {"airplane_taxi_sp", nullptr, light_params::spill}};
  static const std::vector<light_entry> spot = {
      {"airplane_spot_core", nullptr, light_params::sized, 0.8},
      {"airplane_spot_glow", nullptr, light_params::sized, 2.0},
      {"airplane_spot_flare", nullptr, light_params::sized, 4.0},
      {"airplane_spot_cone", nullptr, light_params::cone, 12.0, 5.0},
      {"airplane_spot_sp", nullptr, light_params::spill}};
  static const std::vector<light_entry> generic = {
      {"airplane_generic_core", nullptr, light_params::sized, 0.8},
      {"airplane_generic_glow", nullptr, light_params::sized, 2.0},
      {"airplane_generic_flare", nullptr, light_params::sized, 4.0},
      {"airplane_generic_cone", nullptr, light_params::cone, 12.0, 5.0},
      {"airplane_generic_sp", nullptr, light_params::spill}};
  static const std::vector<light_entry> nav_left = {{"airplane_nav_left", "airplane_nav_left", light_params::none}};
  static const std::vector<light_entry> nav_right = {{"airplane_nav_right", "airplane_nav_right", light_params::none}};
  static const std::vector<light_entry> nav_tail = {{"airplane_nav_tail", "airplane_nav_tail", light_params::none}};
  static const std::vector<light_entry> strobe = {
      {"airplane_strobe_omni", "airplane_strobe", light_params::sized, 2.4},
      {"airplane_strobe_sp", nullptr, light_params::strobe_spill, 6.0}};
  // Fixed entries pass all four numbers, so those left out here go over as 0.
  static const std::vector<light_entry> beacon_rotate = {
      {"airplane_beacon_rotate", "airplane_beacon", light_params::fixed, 1.0, 0.0},
      {"airplane_beacon_rotate_sp", nullptr, light_params::fixed, 1.0, 0.0, 3.0, 0.02}};
  static const std::vector<light_entry> beacon_strobe = {
      {"airplane_beacon_strobe", "airplane_beacon", light_params::fixed, 2.4, 0.0},
      {"airplane_beacon_strobe_sp", nullptr, light_params::fixed, 3.0, 0.0}};
  switch (t) {
    case veh_lite_type::landing: return landing;
    case veh_lite_type::taxi: return taxi;
    case veh_lite_type::spot: return spot;
    case veh_lite_type::generic: return generic;
    case veh_lite_type::nav_left: return nav_left;
    case veh_lite_type::nav_right: return nav_right;
    case veh_lite_type::nav_tail: return nav_tail;
    case veh_lite_type::strobe: return strobe;
    case veh_lite_type::beacon_rotate: return beacon_rotate;
    case veh_lite_type::beacon_strobe: return beacon_strobe;
    default: return none;
  }
}

// The width of a light is its full opening angle in degrees, and the spill needs the cosine of
// half of it: a width of 60 gives cos 30, about 0.866.
constexpr double half_degrees_to_radians = 0.5 * 0.0174532925199;

// The aircraft's lights drawn through the light table, each at its place
// and turned its way, with an export name where the kind has one.
void lights_from_table(veh_class& v, OBJ_create* builder)
{
  // A copy of the camera takes the current modelview matrix, so that the lights can be placed in
  // aircraft coordinates while the shared xcam stays as it was. Clearing the stale flag marks the
  // copied matrix as current.
  xcam_class cam(xcam);
  glGetFloatv(GL_MODELVIEW_MATRIX, cam.modelview);
  cam.modelview_stale = false;
  // build_any_light asks for a list of lights; this one only fills the argument and goes away at
  // the end.
  std::vector<OBJ_lightinfo> unused;
  for (const veh_lite_class& l : v.lite) {
    // Copies, so that the spot light's steering offsets are added afresh for each drawing and
    // never pile up in the record.
    float psi = l.v10_att_psi_now, the = l.v10_att_the_now;
    if (l.lite_type == veh_lite_type::spot) {
      psi += v.acf_spot_lite_psi_off;
      the += v.acf_spot_lite_the_off;
    }
    // The record's raw colour goes to the table, without the kind colours of colour_of. The switch
    // index travels along as the fourth number.
    const double r = l.rgb[0], g = l.rgb[1], b = l.rgb[2], i = l.index;
    const double c = std::cos(l.width * half_degrees_to_radians);
    for (const light_entry& e : entries_of(l.lite_type)) {
      const float x = l.v10_att_x_acf_prt_now, y = l.v10_att_y_acf_prt_now, z = l.v10_att_z_acf_prt_now;
      // Hands one entry over with its numbers. The switch below fixes how many there are and in
      // which order, so a change to a case has to match what the named table entry expects.
      auto draw = [&](std::initializer_list<double> p) {
        build_any_light(e.name, e.export_name, x, y, z, psi, the, unused, &cam, builder, p);
      };
      switch (e.params) {
        case light_params::none: draw({}); break;
        case light_params::sized: draw({r, g, b, i, e.a}); break;
        case light_params::cone: draw({r, g, b, i, e.a, e.b}); break;
        // The spill is shaped by the light itself, through its reach and the cosine of its half
        // width, not by numbers from the entry.
        case light_params::spill: draw({r, g, b, i, static_cast<double>(l.dist), c}); break;
        // Only the first number after the index comes from the entry; the rest are the same for
        // each strobe spill.
        case light_params::strobe_spill: draw({r, g, b, i, e.a, 0.0, 0.0, 0.0, 1.0}); break;
        case light_params::fixed: draw({e.a, e.b, e.c, e.d}); break;
      }
    }
  }
}

}  // namespace

// Without a flight state or lights nothing is drawn. The table path serves both drawing and
// export; the points below it ignore the builder and go straight to OpenGL.
void veh_class::plot_lights(int, int, int, OBJ_create* builder)
{
  if (!flt_link || lite.empty()) return;
  if (APP_aircraft_lights_from_table()) {
    lights_from_table(*this, builder);
    return;
  }
  const flt_class& f = *flt_link;
  // The points are drawn without a texture, so the terrain shader is put away before the state is
  // set.
  OGL_terrain_shader_clean();
  OGL_setstate(0, 0, 1, 1, 0, 1);
  // Brightness travels in alpha, so each point adds its colour times its brightness and
  // overlapping lights grow brighter.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // Lights show more by night than by day.
  glPointSize(skyc.lights_on > 0.0f ? 6.0f : 3.0f);
  glBegin(GL_POINTS);
  for (const veh_lite_class& l : lite) {
    const float b = brightness(f, l);
    // Dark lights would add nothing, so they are skipped.
    if (b <= 0.0f) continue;
    float rgb[3];
    colour_of(l, rgb);
    glColor4f(rgb[0], rgb[1], rgb[2], b);
    glVertex3f(l.v10_att_x_acf_prt_now, l.v10_att_y_acf_prt_now, l.v10_att_z_acf_prt_now);
  }
  glEnd();
  // Ordinary blending and point size are put back for whatever is drawn next.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPointSize(1.0f);
}
