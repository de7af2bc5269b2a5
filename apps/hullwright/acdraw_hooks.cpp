// The editor's aircraft draw: the export records one draw into the whole
// aircraft's object file, in metres; the wire-frame view carries the
// reference-point markers and draws the parts in one colour; the part the
// open wing screen edits pulses; hidden attached objects are drawn in no
// pass; objects are drawn in the design's feet.
#include "acdraw/acdraw_hooks.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "acdraw/acdraw_state.h"
#include "hwr_param_frame.h"
#include "hwr_path_fits.h"
#include "hwr_settings.h"
#include "obj/obj_write_v8.h"
#include "ogl/ogl_colors.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float feet_to_metres = 0.3048f;
constexpr float feet_per_metre = 3.2808399f;
constexpr int wire_colour = 85;

// The part the open wing, misc wing or pylon screen edits, or -1.
int selected_part()
{
  const int* tab = HWR_cur_tab(wins.cur_win);
  if (tab == nullptr) return -1;
  const int t = *tab;
  switch (wins.cur_win) {
    case 608: return t <= 4 ? 8 + 2 * t : t + 13;  // the wings in pairs, then the stabilisers
    case 609: return 20 + t;
    case 610: return 40 + 8 * t;
    default: return -1;
  }
}

// In the wing screen's first five tabs the right-hand part of the pair.
int selected_pair(int part)
{
  const int* tab = HWR_cur_tab(wins.cur_win);
  return wins.cur_win == 608 && tab != nullptr && *tab <= 4 ? part + 1 : -1;
}

}  // namespace

std::unique_ptr<OBJ_create> APP_acf_builder(const veh_class& v)
{
  if (hwr_stg.obj_export_active == 0 || !HWR_path_fits(v.acf_path_rel))
    return std::make_unique<OBJ_create>(nullptr, nullptr, nullptr, 1.0f);
  // Exactly one draw is recorded: the first after the request.
  hwr_stg.obj_export_active = 0;
  // The paint beside the aircraft file: its path without the extension.
  std::string texture = v.acf_path_rel;
  if (texture.size() >= 4 && texture[texture.size() - 4] == '.') texture.resize(texture.size() - 4);
  texture += "_paint.png";
  return std::make_unique<OBJ_create>("aircraft.obj", texture.c_str(), nullptr, feet_to_metres);
}

void APP_acf_overlay(veh_class& v, int options)
{
  if (options & draw_wireframe) v.plot_plane_3D_visi_HWR();
}

bool APP_att_obj_hidden(int i) { return i >= 0 && i < hwr_hidden_objects && hwr_stg.hide_obj[i] != 0; }

void APP_part_colour(const veh_class&, int part, int options)
{
  float rgb[3];
  if (options & draw_wireframe) {
    OGL_index_rgb(wire_colour, rgb);
    glColor3f(rgb[0], rgb[1], rgb[2]);
    return;
  }
  const int selected = selected_part();
  if (selected < 0 || (part != selected && part != selected_pair(selected))) return;
  const float v = 0.25f * (0.5f + 0.5f * std::sin(4.0f * xtim.real_elapsed_time));
  rgb[0] = rgb[1] = rgb[2] = v;
  OGL_night_filter(rgb);
  glColor3f(rgb[0], rgb[1], rgb[2]);
}

float APP_acf_units_per_metre() { return feet_per_metre; }
