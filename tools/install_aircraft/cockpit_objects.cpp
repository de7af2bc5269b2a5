#include "cockpit_objects.h"

#include <cstdio>

#include "cockpit_sheet.h"
#include "shell/shared_constants.h"

namespace cockpit_art {

namespace {

using world_art::swatch;
using world_art::textured_object;
using world_art::vec3;
using cs = cockpit_swatch;

// What the controls move with and what they change.
const std::string yoke_pitch = "sim/joystick/yoke_pitch_ratio";
const std::string yoke_roll = "sim/joystick/yoke_roll_ratio";
const std::string throttle = "sim/flightmodel/engine/ENGN_thro";
const std::string heading_bug = "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot";
const std::string baro_setting = "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot";
const std::string landing_lights = "sim/cockpit2/switches/landing_lights_switch[0]";
const std::string standard_baro = "sim/instruments/barometer_2992";
// A static offset takes no input; a name that names nothing reads 0.
const std::string no_input = "none";

// The panel is drawn with the whole 2-D panel as region 0.
constexpr int panel_width_px = 1024;
constexpr int panel_height_px = 768;

// Moves the animation frame's origin to p for the geometry that follows,
// so rotations turn about p and the part is drawn about (0, 0, 0).
void pivot(textured_object& o, vec3 p)
{
  char text[128];
  std::snprintf(text, sizeof text, "ANIM_trans %.3f %.3f %.3f %.3f %.3f %.3f 0 0 ", p.x, p.y, p.z, p.x, p.y, p.z);
  o.line(text + no_input);
}

struct frame_geometry {
  float eye_x, eye_y, eye_z;
  float w;                 // panel half width
  float z_panel;           // the panel's face at its bottom edge
  float y_bottom, y_top;   // the panel's bottom and top
  float y_floor, y_roof;
  float z_aft;             // the back of the cabin section drawn
};

frame_geometry measure(const cockpit_layout& c)
{
  frame_geometry g;
  g.eye_x = c.eye_x, g.eye_y = c.eye_y, g.eye_z = c.eye_z;
  g.w = c.panel_half_width;
  g.z_panel = c.eye_z - c.panel_distance;
  g.y_bottom = c.eye_y - 0.55f;
  g.y_top = c.eye_y - 0.08f;
  g.y_floor = c.eye_y - c.floor_below_eye;
  g.y_roof = c.eye_y + c.roof_above_eye;
  g.z_aft = c.eye_z + 0.8f;
  return g;
}

// The panel surface, leaning back a little at its top, textured with the
// panel region's picture across its whole face.
void panel(textured_object& o, const frame_geometry& g)
{
  o.line("COCKPIT_REGION 0 0 " + std::to_string(panel_width_px) + " " + std::to_string(panel_height_px));
  o.line("ATTR_cockpit_region 0");
  o.quad({-g.w, g.y_bottom, g.z_panel}, {g.w, g.y_bottom, g.z_panel}, {g.w, g.y_top, g.z_panel - 0.06f},
         {-g.w, g.y_top, g.z_panel - 0.06f}, swatch{0, 0, 1, 1});
  o.line("ATTR_no_cockpit");
}

void structure(textured_object& o, const frame_geometry& g, const std::vector<float>& seats)
{
  const float sill = g.eye_y - 0.35f, side = g.w + 0.1f;
  o.box({-g.w - 0.03f, g.y_top, g.z_panel - 0.12f}, {g.w + 0.03f, g.y_top + 0.05f, g.z_panel + 0.16f},
        uv(cs::glareshield), uv(cs::glareshield));
  o.box({-g.w, g.y_bottom, g.z_panel - 0.4f}, {g.w, g.y_top, g.z_panel - 0.08f}, uv(cs::frame), uv(cs::frame));
  o.box({-g.w, g.y_floor, g.z_panel - 0.3f}, {g.w, g.y_bottom, g.z_panel}, uv(cs::frame), uv(cs::frame));
  // Floor, the side walls up to the window sills and the cabin roof, all
  // seen from inside.
  o.quad({-side, g.y_floor, g.z_aft}, {side, g.y_floor, g.z_aft}, {side, g.y_floor, g.z_panel - 0.3f},
         {-side, g.y_floor, g.z_panel - 0.3f}, uv(cs::carpet));
  o.quad({-side, g.y_floor, g.z_panel - 0.3f}, {-side, g.y_floor, g.z_aft}, {-side, sill, g.z_aft},
         {-side, sill, g.z_panel - 0.3f}, uv(cs::lining));
  o.quad({side, g.y_floor, g.z_aft}, {side, g.y_floor, g.z_panel - 0.3f}, {side, sill, g.z_panel - 0.3f},
         {side, sill, g.z_aft}, uv(cs::lining));
  o.quad({-side, g.y_roof, g.eye_z - 0.25f}, {side, g.y_roof, g.eye_z - 0.25f}, {side, g.y_roof, g.z_aft},
         {-side, g.y_roof, g.z_aft}, uv(cs::lining));
  // Windscreen posts at the sides and in the middle, and the roof's front bar.
  for (float x : {-g.w - 0.04f, 0.0f, g.w + 0.04f})
    o.box({x - 0.03f, g.y_top + 0.05f, g.z_panel - 0.1f}, {x + 0.03f, g.y_roof, g.z_panel - 0.04f}, uv(cs::frame),
          uv(cs::frame));
  o.box({-side, g.y_roof - 0.06f, g.z_panel - 0.1f}, {side, g.y_roof, g.eye_z - 0.25f}, uv(cs::frame), uv(cs::frame));
  for (float x : seats) {
    o.box({x - 0.15f, g.y_floor, g.eye_z - 0.15f}, {x + 0.15f, g.eye_y - 0.78f, g.eye_z + 0.15f}, uv(cs::frame),
          uv(cs::frame));
    o.box({x - 0.25f, g.eye_y - 0.78f, g.eye_z - 0.28f}, {x + 0.25f, g.eye_y - 0.66f, g.eye_z + 0.25f},
          uv(cs::seat), uv(cs::seat));
    o.box({x - 0.25f, g.eye_y - 0.66f, g.eye_z + 0.25f}, {x + 0.25f, g.eye_y + 0.05f, g.eye_z + 0.36f},
          uv(cs::seat), uv(cs::seat));
    o.box({x - 0.13f, g.eye_y + 0.05f, g.eye_z + 0.27f}, {x + 0.13f, g.eye_y + 0.22f, g.eye_z + 0.35f},
          uv(cs::seat), uv(cs::seat));
  }
}

// A yoke on its column: the column slides aft as the pilot pulls (pitch
// ratio +1), the wheel turns clockwise with right roll about its hub; the
// wheel can also be dragged, down to pull, right to roll right.
void yoke(textured_object& o, const frame_geometry& g, float x)
{
  const vec3 hub{x, g.eye_y - 0.38f, g.z_panel + 0.32f};
  o.line("ANIM_begin");
  o.line("ANIM_trans 0 0 -0.06 0 0 0.06 -1 1 " + yoke_pitch);
  o.box({x - 0.025f, hub.y - 0.025f, g.z_panel}, {x + 0.025f, hub.y + 0.025f, hub.z - 0.03f}, uv(cs::metal),
        uv(cs::metal));
  o.line("ANIM_begin");
  pivot(o, hub);
  o.line("ANIM_rotate 0 0 1 90 -90 -1 1 " + yoke_roll);
  o.line("ATTR_manip_drag_xy hand 0.15 -0.1 -1 1 -1 1 " + yoke_roll + " " + yoke_pitch + " Yoke");
  o.box({-0.05f, -0.05f, -0.04f}, {0.05f, 0.05f, 0.03f}, uv(cs::grip), uv(cs::grip));
  o.box({-0.16f, -0.02f, -0.02f}, {0.16f, 0.02f, 0.02f}, uv(cs::grip), uv(cs::grip));
  for (float side : {-1.0f, 1.0f})
    o.box({side * 0.16f - 0.02f, -0.02f, -0.025f}, {side * 0.16f + 0.02f, 0.11f, 0.025f}, uv(cs::grip),
          uv(cs::grip));
  o.line("ATTR_manip_none");
  o.line("ANIM_end");
  o.line("ANIM_end");
}

// A cyclic stick pivoting at the floor: it leans aft as the pilot pulls
// and to the right with right roll; dragged as the yoke is.
void cyclic(textured_object& o, const frame_geometry& g, float x)
{
  o.line("ANIM_begin");
  pivot(o, {x, g.y_floor, g.eye_z - 0.35f});
  o.line("ANIM_rotate 1 0 0 -15 15 -1 1 " + yoke_pitch);
  o.line("ANIM_rotate 0 0 1 15 -15 -1 1 " + yoke_roll);
  o.line("ATTR_manip_drag_xy hand 0.1 -0.1 -1 1 -1 1 " + yoke_roll + " " + yoke_pitch + " Cyclic");
  o.box({-0.016f, 0, -0.016f}, {0.016f, 0.5f, 0.016f}, uv(cs::metal), uv(cs::metal));
  o.box({-0.026f, 0.45f, -0.03f}, {0.026f, 0.62f, 0.03f}, uv(cs::grip), uv(cs::grip));
  o.line("ATTR_manip_none");
  o.line("ANIM_end");
}

std::string engine_throttle(int engine) { return throttle + "[" + std::to_string(engine) + "]"; }

// A push-pull throttle knob below the panel: in for full power.
void push_pull(textured_object& o, const frame_geometry& g)
{
  const std::string dref = engine_throttle(0);
  o.line("ANIM_begin");
  pivot(o, {0, g.y_bottom - 0.06f, g.z_panel});
  o.line("ANIM_trans 0 0 0 0 0 -0.06 0 1 " + dref);
  o.line("ATTR_manip_drag_axis hand 0 0 -0.06 0 1 " + dref + " Throttle");
  o.box({-0.006f, -0.006f, 0}, {0.006f, 0.006f, 0.08f}, uv(cs::metal), uv(cs::metal));
  o.box({-0.022f, -0.022f, 0.08f}, {0.022f, 0.022f, 0.11f}, uv(cs::lever_knob), uv(cs::lever_knob));
  o.line("ATTR_manip_none");
  o.line("ANIM_end");
}

// Throttle levers on a centre pedestal, one per engine, forward for full.
void quadrant(textured_object& o, const frame_geometry& g, int engines)
{
  const float y_top = g.eye_y - 0.7f, z0 = g.z_panel + 0.05f, z1 = g.eye_z - 0.05f;
  o.box({-0.16f, g.y_floor, z0}, {0.16f, y_top, z1}, uv(cs::frame), uv(cs::frame));
  for (int e = 0; e < engines; ++e) {
    const std::string dref = engine_throttle(e);
    const float x = -0.09f + 0.18f * static_cast<float>(e) / static_cast<float>(std::max(1, engines - 1));
    o.line("ANIM_begin");
    pivot(o, {x, y_top, (z0 + z1) / 2});
    o.line("ANIM_rotate 1 0 0 0 -50 0 1 " + dref);
    o.line("ATTR_manip_drag_axis hand 0 0 -0.14 0 1 " + dref + " Throttle " + std::to_string(e + 1));
    o.box({-0.008f, 0, -0.01f}, {0.008f, 0.17f, 0.01f}, uv(cs::metal), uv(cs::metal));
    o.box({-0.022f, 0.15f, -0.02f}, {0.022f, 0.19f, 0.02f}, uv(cs::lever_knob), uv(cs::lever_knob));
    o.line("ATTR_manip_none");
    o.line("ANIM_end");
  }
}

// The collective lever beside the pilot's seat with the throttle as a
// twist grip at its end, turned by dragging up and down.
void twist_grip(textured_object& o, const frame_geometry& g)
{
  const vec3 root{g.eye_x - 0.32f, g.y_floor + 0.22f, g.eye_z + 0.1f};
  o.box({root.x - 0.02f, root.y - 0.02f, root.z - 0.5f}, {root.x + 0.02f, root.y + 0.02f, root.z},
        uv(cs::metal), uv(cs::metal));
  const std::string dref = engine_throttle(0);
  o.line("ANIM_begin");
  pivot(o, {root.x, root.y, root.z - 0.56f});
  o.line("ANIM_rotate 0 0 1 0 -90 0 1 " + dref);
  o.line("ATTR_manip_drag_axis up_down 0 0.05 0 0 1 " + dref + " Throttle");
  o.box({-0.03f, -0.03f, -0.06f}, {0.03f, 0.03f, 0.06f}, uv(cs::grip), uv(cs::knob));
  o.line("ATTR_manip_none");
  o.line("ANIM_end");
}

// A round knob on the panel at (x, y) over its labelled plate, turning
// with its value.
void knob(textured_object& o, const frame_geometry& g, float x, float y, cs plate, const std::string& rotate,
          const std::string& manip)
{
  o.quad({x - 0.03f, y - 0.048f, g.z_panel + 0.003f}, {x + 0.03f, y - 0.048f, g.z_panel + 0.003f},
         {x + 0.03f, y - 0.02f, g.z_panel + 0.003f}, {x - 0.03f, y - 0.02f, g.z_panel + 0.003f}, uv(plate));
  o.line("ANIM_begin");
  pivot(o, {x, y, g.z_panel});
  o.line(rotate);
  o.line(manip);
  o.lying_cylinder({0, 0, 0}, {0, 0, 0.025f}, 0.015f, 12, uv(cs::grip), uv(cs::grip));
  o.quad({-0.012f, -0.012f, 0.026f}, {0.012f, -0.012f, 0.026f}, {0.012f, 0.012f, 0.026f}, {-0.012f, 0.012f, 0.026f},
         uv(cs::knob));
  o.line("ATTR_manip_none");
  o.line("ANIM_end");
}

// The landing-light toggle: its lever flips up when the lights are on.
void landing_light_switch(textured_object& o, const frame_geometry& g, float x, float y)
{
  o.quad({x - 0.03f, y - 0.03f, g.z_panel + 0.003f}, {x + 0.03f, y - 0.03f, g.z_panel + 0.003f},
         {x + 0.03f, y + 0.03f, g.z_panel + 0.003f}, {x - 0.03f, y + 0.03f, g.z_panel + 0.003f}, uv(cs::land_plate));
  o.line("ANIM_begin");
  pivot(o, {x, y + 0.012f, g.z_panel});
  o.line("ANIM_rotate 1 0 0 25 -25 0 1 " + landing_lights);
  o.line("ATTR_manip_toggle hand 1 0 " + landing_lights + " Landing lights");
  o.box({-0.004f, -0.004f, 0}, {0.004f, 0.004f, 0.03f}, uv(cs::metal), uv(cs::metal));
  o.line("ATTR_manip_none");
  o.line("ANIM_end");
}

// A push button that runs the standard-pressure command.
void std_button(textured_object& o, const frame_geometry& g, float x, float y)
{
  const float z = g.z_panel;
  o.line("ATTR_manip_command button " + standard_baro + " Standard pressure");
  o.box({x - 0.018f, y - 0.018f, z}, {x + 0.018f, y + 0.018f, z + 0.012f}, uv(cs::metal), uv(cs::metal));
  o.quad({x - 0.018f, y - 0.018f, z + 0.0125f}, {x + 0.018f, y - 0.018f, z + 0.0125f},
         {x + 0.018f, y + 0.018f, z + 0.0125f}, {x - 0.018f, y + 0.018f, z + 0.0125f}, uv(cs::std_button));
  o.line("ATTR_manip_none");
}

}  // namespace

const std::vector<cockpit_layout>& install_cockpits()
{
  constexpr float ft = 0.3048f;  // the designs give the pilot's eye in feet
  static const std::vector<cockpit_layout> list = {
      {"Aircraft/General Aviation/Pipit 4/Pipit 4.acf", -1.0f * ft, 1.5f * ft, 8.5f * ft, 0.55f, 0.75f, 1.05f, 0.3f,
       flight_control::yoke, throttle_control::push_pull, 1},
      {acf_path_def, -1.8f * ft, 9.0f * ft, 17.0f * ft, 0.95f, 0.85f, 1.2f, 0.45f, flight_control::yoke,
       throttle_control::quadrant, 4},
      {"Aircraft/Helicopters/Wren 5T/Wren 5T.acf", 1.0f * ft, 1.5f * ft, 4.0f * ft, 0.6f, 0.7f, 1.05f, 0.35f,
       flight_control::cyclic, throttle_control::twist_grip, 1},
  };
  return list;
}

std::string cockpit_object_path(const cockpit_layout& c)
{
  return c.acf_path.substr(0, c.acf_path.size() - 4) + "_cockpit.obj";
}

textured_object cockpit_object(const cockpit_layout& c)
{
  const frame_geometry g = measure(c);
  const std::vector<float> seats = {c.eye_x, -c.eye_x};
  textured_object o(cockpit_sheet, cockpit_sheet_lit);
  panel(o, g);
  structure(o, g, seats);
  if (c.control == flight_control::yoke)
    for (float x : seats) yoke(o, g, x);
  else
    cyclic(o, g, c.eye_x);
  switch (c.throttle) {
    case throttle_control::push_pull: push_pull(o, g); break;
    case throttle_control::quadrant: quadrant(o, g, c.engines); break;
    case throttle_control::twist_grip: twist_grip(o, g); break;
  }
  const float y = g.y_bottom + 0.06f;
  landing_light_switch(o, g, -0.24f, y);
  knob(o, g, -0.1f, y, cs::hdg_plate, "ANIM_rotate 0 0 1 0 -360 0 360 " + heading_bug,
       "ATTR_manip_wrap rotate_small 1 10 0 360 " + heading_bug + " Heading bug");
  knob(o, g, 0.02f, y, cs::baro_plate, "ANIM_rotate 0 0 1 0 -720 28 31 " + baro_setting,
       "ATTR_manip_drag_axis rotate_small 0.05 0 0 28 31 " + baro_setting + " Altimeter setting");
  std_button(o, g, 0.12f, y);
  return o;
}

}  // namespace cockpit_art
