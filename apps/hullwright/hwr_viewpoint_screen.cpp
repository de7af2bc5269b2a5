// The Viewpoint window's Default tab: the aircraft's identity texts, limit
// speeds and loads, reference points, cockpit type and warnings.
#include <string>

#include "hwr_compound_widgets.h"
#include "hwr_edit_fields.h"
#include "hwr_name_tables.h"
#include "hwr_new_aircraft.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "hwr_settings.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

// The style argument shared by the BTN_subwin calls of all four tabs.
constexpr int section = 16;

// The texts passed with sizeof must stay arrays inside veh_class: if one became a pointer, sizeof
// would give the pointer's size instead of the room for the text. The call-sign goes by address
// through HWR_enterstring with its own length of 40.
void identity_rows(veh_class& d)
{
  HWR_enterchars(35, 660, d.acf_tailnum, sizeof d.acf_tailnum, 6, "#", 85);
  HWR_enterchars(180, 685, d.acf_author, sizeof d.acf_author, 499, "author", 820);
  HWR_enterchars(180, 660, d.acf_descrip, sizeof d.acf_descrip, 259, "descrip", 820);
  HWR_enterchars(180, 635, d.acf_ICAO, sizeof d.acf_ICAO, 39, "ICAO code", 280);
  HWR_enterstring(560, 635, &d.acf_callsign, 40, "call-sign for ATC", 280);
  // An editor setting, not a design value.
  BTN_bool(900, 635, &hwr_stg.is_metric, UTL_translate_string("|edit in METRIC dimensions"), 0);
}

// Lists the speeds from a table and closes up the rows that don't apply, so the Mach and G limits
// follow directly below the last speed shown. With several engines and retractable gear all nine
// rows appear, y ends at 580 - 9 * 50 = 130, and the last fields sit at 130, 80 and 30. A single
// engine with fixed gear leaves six rows and puts them at 280, 230 and 180.
void speed_column(veh_class& d)
{
  const bool multi = d.acf_num_engn > 1;
  const struct {
    const char* label;
    float* v;
    bool shown;
  } rows[] = {
      {"Vmca", &d.acf_Vmca_kts, multi},        {"Vso", &d.acf_Vso_kts, true},
      {"Vs", &d.acf_Vs_kts, true},             {"Vyse", &d.acf_Vyse_kts, multi},
      {"Vfe-m|full dep", &d.acf_Vfem_kts, true}, {"Vfe-1|1st det", &d.acf_Vfe1_kts, true},
      {"Vle", &d.acf_Vle_kts, d.acf_gear_retract != 0}, {"Vno", &d.acf_Vno_kts, true},
      {"Vne", &d.acf_Vne_kts, true},
  };
  float y = 580.0f;
  for (const auto& r : rows) {
    // Skipping before y is lowered is what keeps a hidden row from leaving a gap.
    if (!r.shown) continue;
    HWR_flt(75, y, r.v, 3, 0, 0, r.label);
    y -= 50.0f;
  }
  HWR_flt(65, y, &d.acf_Mmo, 4, 2, 0, "Mmo|(Mach)");
  HWR_flt(75, y - 50, &d.acf_Gpos, 3, 1, 0, "pos G|(limit)");
  HWR_flt(75, y - 100, &d.acf_Gneg, 3, 1, 0, "neg G|(limit)");
}

// Arms are offered as long, lat, vert, while the arrays are stored x, y, z, so the indices run 2,
// 0, 1. Keep index and axis letter together when adding a point: long is [2] with 'z', lat is [0]
// with 'x', vert is [1] with 'y'.
void point_rows(veh_class& d)
{
  HWR_bool(575, 590, &d.acf_has_refuel, "has aerial refueling port");
  // One column for each point, with x as its screen position; xyz must lead to three floats, which
  // the loop below edits in place.
  const struct {
    float x;
    const char* what;
    float* xyz;
  } points[] = {{300, "pilot's viewpoint", d.acf_pe_xyz},
                {550, "refueling port", d.acf_refuel_xyz},
                {800, "cockpit object", d.acf_cockpit_xyz}};
  for (const auto& p : points) {
    HWR_xyz(p.x, 545, &p.xyz[2], 1, std::string("long arm ") + p.what + "|(--)", 'z', 5, 2);
    HWR_xyz(p.x, 495, &p.xyz[0], 1, std::string("lat arm ") + p.what + "|(--)", 'x', 5, 2);
    HWR_xyz(p.x, 445, &p.xyz[1], 1, std::string("vert arm ") + p.what + "|(--)", 'y', 5, 2);
  }
  // The hooks have no lateral arm, so the row at 295 is left out for them; the wire-frame markers
  // likewise draw both hooks at x = 0. The boarding door has all three arms and fills that row.
  HWR_xyz(300, 345, &d.acf_tow_hook_Z, 1, "long arm tow-hook|(--)", 'z', 5, 2);
  HWR_xyz(300, 245, &d.acf_tow_hook_Y, 1, "vert arm tow-hook|(--)", 'y', 5, 2);
  HWR_xyz(550, 345, &d.acf_win_hook_Z, 1, "long arm winching-hook|(--)", 'z', 5, 2);
  HWR_xyz(550, 245, &d.acf_win_hook_Y, 1, "vert arm winching-hook|(--)", 'y', 5, 2);
  HWR_xyz(800, 345, &d.acf_board_xyz[2], 1, "long arm boarding door|(--)", 'z', 5, 2);
  HWR_xyz(800, 295, &d.acf_board_xyz[0], 1, "lat arm boarding door|(--)", 'x', 5, 2);
  HWR_xyz(800, 245, &d.acf_board_xyz[1], 1, "vert arm boarding door|(--)", 'y', 5, 2);
}

// These rows use absolute positions from y 40 to 170, inside the box that default_tab opens at y
// 10 with height 182. Moving or shrinking that box means moving these rows too.
void cockpit_rows(veh_class& d)
{
  HWR_enterchars(230, 170, d.acf_notes, sizeof d.acf_notes, 239, "notes", 770);
  // A chosen type brings that type's default panel, even the same type again.
  if (HWR_textlist(280, 130, &d.acf_cockpit_type, "cockpit",
                   "General Aviation-Airliner-Fighter-Glider-Helicopter-Autogyro-General IFR-Gyro Twin-Fighter IFR"))
    set_base_panel();
  HWR_textlist(280, 100, &d.acf_asi_is_kts, "speed units", "MPH-knots");
  HWR_flt(270, 40, &d.acf_stall_warn_aoa, 3, 1, 1, "stall warn alpha|(deg)");
  HWR_bool(400, 130, &d.acf_warn_stall, "|has aural stall warning");
  HWR_bool(400, 100, &d.acf_warn_gear, "|has gear warning horn");
  // The two warning systems exclude each other.
  if (HWR_bool(400, 70, &d.acf_warn_airliner, "|has airliner aural warning system")) d.acf_warn_fighter = 0;
  // The airliner flag's own row has already run in this call, so a clear made here reaches that
  // box only when the screen is next run. The clear in the row above takes effect at once for this
  // one.
  if (HWR_bool(400, 40, &d.acf_warn_fighter, "|has fighter aural warning system")) d.acf_warn_airliner = 0;
  HWR_bool(580, 130, &d.acf_warn_verbal_stall, "|has verbal stall callout");
  HWR_bool(580, 100, &d.acf_warn_verbal_gear, "|has verbal gear callout");
  HWR_bool(580, 70, &d.acf_warn_verbal_500_agl, "|has verbal 500 AGL callout");
  HWR_bool(580, 40, &d.acf_beacon_EQ, "|has marker beacon audio");
  HWR_bool(800, 130, &d.acf_has_com_radios, "|aircraft has Com radios");
  HWR_bool(800, 100, &d.acf_show_ott_asi, "|airspeed indicator shows autopilot airspeed setting");
  HWR_bool(800, 70, &d.acf_apt_req_plane, "only airports on map|");
  HWR_bool(800, 40, &d.acf_rwy_req_pave, "only paved runways on map|");
  HWR_flt(920, 55, &d.acf_min_rwy_len, 4, 0, 0, "min rway length to show on maps|(ft)");
}

// Lays out four boxes, then the rows over them. The boxes must keep their order, because each
// passes its edges on through wx, wy and wy1, which are declared outside this function: the first
// sets wx and wy, the third needs wx and sets wy1, and the fourth needs all three.
void default_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, 10, 10, 160, 600, "", &wx, &wy);
  BTN_subwin(tab_dy, section, 10, wy, -1, -1, "", nullptr, nullptr);
  BTN_subwin(tab_dy, section, wx, 10, -1, 182, "", nullptr, &wy1);
  // Fills the space between the cockpit box and the identity box, stopping 10 short of wy. With wy
  // 620 and wy1 202, the height is 408 and the top lies at 610.
  BTN_subwin(tab_dy, section, wx, wy1, -1, wy - wy1 - 10.0f, "", nullptr, nullptr);
  identity_rows(d);
  speed_column(d);
  point_rows(d);
  cockpit_rows(d);
}

// The boxes chain as in default_tab: wy starts the second, wy1 the lower edge of the last three,
// and wx and wx1 place those three side by side. Changing one size shifts the boxes after it but
// not the fields, whose positions are fixed numbers.
void view_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, 10, 10, -1, 175, UTL_translate_string("AIRCRAFT AND PANEL VISIBILITY"), nullptr, &wy);
  BTN_subwin(tab_dy, section, 10, wy, -1, 150, UTL_translate_string("SCREEN-CENTERS"), nullptr, &wy1);
  BTN_subwin(tab_dy, section, 10, wy1, 460, -1, UTL_translate_string("HUD AND SIDESLIP"), &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, wy1, 250, -1, UTL_translate_string("CAMERA INSTRUMENT OFFSETS"), &wx1, nullptr);
  BTN_subwin(tab_dy, section, wx1, wy1, -1, -1, UTL_translate_string("WIPERS"), nullptr, nullptr);

  HWR_flt_range(100, 645, &d.acf_yawstring_x, 4, 0, 0, 2048, "sideslip string X|(pixels), 0 for none");
  HWR_flt_range(100, 595, &d.acf_yawstring_y, 4, 0, 0, 2048, "sideslip string Y|(pixels), 0 for none");
  HWR_flt_range(350, 645, &d.acf_HUD_del_x, 4, 0, 0, 2048, "HUD width|(pixels)");
  HWR_flt_range(350, 595, &d.acf_HUD_del_y, 4, 0, 0, 2048, "HUD height|(pixels)");
  HWR_flt_range(190, 495, &d.acf_scrolldef_x, 4, 0, 0, 2048,
                "default amount the panel is scrolled to the right|(pixels)");
  HWR_flt_range(190, 445, &d.acf_scrolldef_y, 4, 0, 0, 2048,
                "default amount the panel is scrolled down from the top|(pixels)");
  HWR_bool(320, 495, &d.acf_hoops_hud_EQ, "|HOOPS HUD");
  HWR_bool(320, 445, &d.acf_hud_tapes_track_vector, "|HUD speed and altitude scroll to track vector");

  HWR_flt_range(620, 645, &d.acf_camera_offset_psi, 3, 0, -180, 180, "camera instrument heading offset|(deg)");
  HWR_flt_range(620, 595, &d.acf_camera_offset_the, 3, 0, -180, 180, "camera instrument pitch offset|(deg)");
  HWR_flt_range(620, 545, &d.acf_camera_offset_phi, 3, 0, -180, 180, "camera instrument roll offset|(deg)");
  HWR_flt_range(620, 495, &d.acf_camera_fov_zoom, 3, 0, -180, 180, "camera instrument field of view|(deg)");

  HWR_flt(900, 645, &d.acf_wiper_max_cycles_second, 2, 1, 0, "wiper maximum cycles per second|(/sec)");
  for (int k = 0; k < veh_wipers; ++k) {
    // Rows go down from 595 in steps of 50. Four wipers end at 445, above the windshield box at
    // 405; a fifth would land at 395 and run into it.
    const float y = 595.0f - 50.0f * static_cast<float>(k);
    HWR_flt(830, y, &d.acf_wiper_ang1[k], 3, 0, 1, "wiper angle 1|");
    HWR_flt(880, y, &d.acf_wiper_ang2[k], 3, 0, 1, "|2 (degrees)");
  }
  HWR_bool(800, 405, &d.acf_windshield_scratchy,
           "|windshield is plexiglass or has visible scratches in direct sunlight");

  // The indices go round the aircraft from the forward view: 0 is forward, 1 to 3 are the right
  // side, 4 is aft and 5 to 7 are the left side. The fields are placed as the views lie on screen,
  // so from left to right they read 7, 6, 5, 4, 1, 2, 3, with 0 above the aft view.
  float* v = d.acf_cockpit_planned_vanish_y;
  HWR_flt_range(490, 295, &v[0], 4, 0, 0, 9999, "view center Y, panel view|pixels");
  HWR_flt_range(255, 245, &v[7], 4, 0, 0, 9999, "view center Y of LEFT side views, pixels");
  HWR_flt_range(315, 245, &v[6], 4, 0, 0, 9999, "");
  HWR_flt_range(375, 245, &v[5], 4, 0, 0, 9999, "");
  HWR_flt_range(490, 245, &v[4], 4, 0, 0, 9999, "view center Y|AFT view, pixels");
  HWR_flt_range(605, 245, &v[1], 4, 0, 0, 9999, "");
  HWR_flt_range(665, 245, &v[2], 4, 0, 0, 9999, "");
  HWR_flt_range(725, 245, &v[3], 4, 0, 0, 9999, "|view center Y of RIGHT side views, pixels");

  // The names follow the index order of the three flag arrays below. If veh_view_kinds is raised,
  // add a name here as well: a missing one would be a null pointer, and the label code below
  // appends it to a std::string.
  const char* const view_kinds[veh_view_kinds] = {"2-d forward panel views", "3-d cockpit view",
                                                  "forward no-panel views", "2-d side panel views", "external views"};
  const struct {
    float y;
    const char* lead;
    int* flags;
  } rows[] = {{140, "show cockpit object in:", d.acf_new_plot_ZV3D_cock},
              {100, "show inside acf structure in:", d.acf_new_plot_inner_acf},
              {60, "show outside acf structure in:", d.acf_new_plot_outer_acf}};
  for (const auto& r : rows)
    for (int k = 0; k < veh_view_kinds; ++k)
      HWR_bool(270.0f + 120.0f * static_cast<float>(k), r.y, &r.flags[k],
               std::string(k == 0 ? r.lead : "") + "|" + view_kinds[k]);
}

// The brightness choices of the 3-D cockpit lights, ending with the free
// choice.
const char* const light_names[] = {
    "None", "Flood", "Spot light 1", "Spot light 2", "Spot light 3", "Instrument brightness 0",
    "Instrument brightness 1", "Instrument brightness 2", "Instrument brightness 3", "Instrument brightness 4",
    "Instrument brightness 5", "Instrument brightness 6", "Instrument brightness 7", "Instrument brightness 8",
    "Instrument brightness 9", "Instrument brightness 10", "Instrument brightness 11", "Instrument brightness 12",
    "Instrument brightness 13", "Instrument brightness 14", "Instrument brightness 15", "HUD brightness", "Custom"};
// Runs parallel to light_names, 23 entries each, and must be changed together with it. Entry 3
// pairs "Spot light 2" with panel_brightness_ratio[2], and entry 9 pairs "Instrument brightness 4"
// with instrument_brightness_ratio[4]. The closing null stands against "Custom", which has no
// fixed dataref.
const char* const light_refs[] = {"none",
                                  "sim/cockpit2/electrical/panel_brightness_ratio[0]",
                                  "sim/cockpit2/electrical/panel_brightness_ratio[1]",
                                  "sim/cockpit2/electrical/panel_brightness_ratio[2]",
                                  "sim/cockpit2/electrical/panel_brightness_ratio[3]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[0]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[1]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[2]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[3]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[4]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[5]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[6]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[7]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[8]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[9]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[10]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[11]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[12]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[13]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[14]",
                                  "sim/cockpit2/electrical/instrument_brightness_ratio[15]",
                                  "sim/cockpit2/electrical/HUD_brightness_ratio",
                                  nullptr};

// Edits three consecutive floats in place, each held to 0 to 1, at x0, x0 + pitch and x0 + 2 *
// pitch; 110 and 50 give 110, 160 and 210. The name stands on the first field only and the colour
// order on the last.
void colour_fields(float x0, float pitch, float y, float* rgb, const char* name)
{
  HWR_flt_range(x0, y, &rgb[0], 3, 2, 0, 1, name);
  HWR_flt_range(x0 + pitch, y, &rgb[1], 3, 2, 0, 1, "");
  HWR_flt_range(x0 + 2 * pitch, y, &rgb[2], 3, 2, 0, 1, "|-(red, green, blue)");
}

// The left box holds the 2-D colours and sets wx, which the right box starts from. Each 3-D light
// is spread over three blocks of rows: colour and position from y 650, beam shape from 450 and
// dataref from 300.
void int_lights_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, 10, 10, 360, -1, "", &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, 10, -1, -1, "", nullptr, nullptr);
  OGL_string(52, 120, 685, UTL_translate_string("2-D Cockpit Lighting"), 0.0f, charset_prop, just_left);
  OGL_string(52, 650, 685, UTL_translate_string("3-D Cockpit Lighting"), 0.0f, charset_prop, just_left);
  colour_fields(110, 50, 650, d.acf_rgb_lite_front, "panel flood light color");
  colour_fields(110, 50, 600, d.acf_rgb_lite_side, "side-view night-lighting");
  colour_fields(110, 50, 550, d.acf_rgb_spot1, "panel spot-light 1");
  colour_fields(110, 50, 500, d.acf_rgb_spot2, "panel spot-light 2");
  colour_fields(110, 50, 450, d.acf_rgb_spot3, "panel spot-light 3");
  // The lights are separately named members, so these tables let one loop reach them by number.
  // Both need an entry for each of the veh_spotlights lights; one left out would be null and be
  // passed on to the fields.
  float* rgb3d[veh_spotlights] = {d.acf_spot1_3d_rgb, d.acf_spot2_3d_rgb, d.acf_spot3_3d_rgb};
  float* xyz3d[veh_spotlights] = {d.acf_spot1_3d_xyz, d.acf_spot2_3d_xyz, d.acf_spot3_3d_xyz};
  for (int i = 0; i < veh_spotlights; ++i) {
    const float y = 650.0f - 50.0f * static_cast<float>(i);
    // The label is a temporary string that lives until the call returns, so colour_fields may read
    // its text but nothing may keep the pointer.
    colour_fields(450, 50, y, rgb3d[i], (std::string("cockpit light ") + std::to_string(i + 1)).c_str());
    HWR_xyz(720, y, &xyz3d[i][2], 1, "", '-', 5, 2);
    HWR_xyz(790, y, &xyz3d[i][0], 1, "", '-', 5, 2);
    HWR_xyz(860, y, &xyz3d[i][1], 1, "|-lon, lat, vrt (--)", '-', 5, 2);
    const float yb = 450.0f - 50.0f * static_cast<float>(i);
    // Zero width has a meaning of its own: the wire-frame view then draws a sphere with the size
    // as its radius. Above zero it draws a cone with the size as its length, so 45 degrees and
    // size 2 give a rim of radius 2.
    HWR_flt_range(450, yb, &d.acf_spot_angle[i], 2, 0, 0, 90, "width|(degrees)");
    // The lower limit of 0.01 keeps the sphere or cone of the wire-frame view from shrinking to a
    // point.
    HWR_flt_range(600, yb, &d.acf_spot_size[i], 4, 2, 0.01f, 99, "size|(ratio)");
    HWR_flt_range(750, yb, &d.acf_spot_the[i], 3, 0, -90, 90, "pitch|(degrees)");
    HWR_flt_range(900, yb, &d.acf_spot_psi[i], 3, 0, -180, 180, "heading|(degrees)");
    HWR_dataref_string(470, static_cast<int>(300.0f - 30.0f * static_cast<float>(i)), &d.spot_dref_name[i],
                       "dataref " + std::to_string(i + 1), "", 300, light_names, light_refs);
  }
}

// The entries are split at '-', so no name may contain a hyphen. Their order must follow the
// values of veh_lite_type, because ext_lights_tab casts the list's number straight to that type.
const char* const lite_type_ui =
    "Landing-Taxi-Spot-Generic White-Nav Left-Nav Right-Nav Tail-Anti Collision Strobe-Rotating Beacon-Strobing "
    "Beacon";

// Shows one row for each light, 45 apart from y 640 down, and makes at most one change to the
// list's length in a call, after the loop has ended.
void ext_lights_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  OGL_string(52, 40, 690, UTL_translate_string("longitudinal, lateral, and vertical object attach arm"), 0.0f,
             charset_prop, just_left);
  OGL_string(52, 385, 690, UTL_translate_string("heading and pitch offsets (deg)"), 0.0f, charset_prop, just_left);
  // Remembers the row to remove until the loop is done. Erasing inside it would shift the later
  // lights down and leave the reference l on the wrong element or past the end.
  int to_clear = -1;
  float y = 640.0f;
  for (std::size_t i = 0; i < d.lite.size(); ++i, y -= 45.0f) {
    veh_lite_class& l = d.lite[i];
    if (select_v10_att_part(d, y, &l, 1)) to_clear = static_cast<int>(i);
    // The list edits an int, so the type is copied out and written back only when the list reports
    // a choice.
    int kind = static_cast<int>(l.lite_type);
    if (BTN_textlist(650, y, &kind, "", lite_type_ui, '-')) {
      l.lite_type = static_cast<veh_lite_type>(kind);
      HWR_mark_changed();
    }
    // max_index() is a count, so 4 allows 0 to 3. Lights with a count of 0 get no field, as the
    // upper limit would be -1.
    if (l.max_index() > 0) HWR_int_range(745, y, &l.index, 2, 0, l.max_index() - 1, "|index");
    if (l.has_dist_width()) {
      HWR_flt_range(830, y, &l.dist, 3, 0, 0, 999, "|length");
      HWR_flt(930, y, &l.width, 3, 1, 1, "|width");
    }
  }
  if (to_clear >= 0) {
    d.lite.erase(d.lite.begin() + to_clear);
    HWR_mark_changed();
    // y still counts the erased light, so the Add button is skipped for this call.
    return;
  }
  // After the loop y is already one row below the last light, so adding 45 goes back to that row
  // and 41 less puts the button beneath it: three lights end at row 550 and give 509. With no
  // lights there is no row to go back to, and 640 - 41 = 599 is used directly.
  if (BTN_action(40, d.lite.empty() ? 599.0f : y + 45.0f - 41.0f, 0, 0, 0, UTL_translate_string("Add"), "-")) {
    d.lite.push_back(veh_lite_class{});
    HWR_mark_changed();
  }
}

}  // namespace

// Tab 2 is the exterior lights and tab 3 the interior ones, the reverse of their order above. Any
// other number draws nothing.
void HWR_viewpoint_screen(veh_class& design, int tab)
{
  switch (tab) {
    case 0: default_tab(design); break;
    case 1: view_tab(design); break;
    case 2: ext_lights_tab(design); break;
    case 3: int_lights_tab(design); break;
    default: break;
  }
}
