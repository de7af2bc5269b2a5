/*
 * Lays out and draws the map window in one pass, handing the buttons the addresses of the pmap
 * toggles they show. The top row comes before the layout, which is then computed once from those
 * toggles and passed to the panels. The map box is set next, then pan, zoom or follow settles the
 * centre, and only after that is the map drawn. The helpers for the right edge share one offset,
 * C, that makes room for the instrument column.
 */
#include "views/pmap_wind.h"

#include <string>

#include "fm/flt.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/replay_overlay.h"
#include "sim/stuf.h"
#include "systems/otto.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "views/button_pan_zoom.h"
#include "views/map_box_mouse.h"
#include "views/map_ios.h"
#include "views/map_nav_edit.h"
#include "views/map_profile.h"
#include "views/pmap.h"
#include "views/pmap_layout.h"
#include "weapons/boat.h"

namespace {

constexpr int frame_style = 18;
constexpr int readout_col = 54, ident_col = 94;
constexpr int carrier_boat = 0, frigate_boat = 1;

std::string tr(const char* s) { return UTL_translate_string(s); }

void top_row(float W, float H)
{
  BTN_bool(W - 460, H - 37, &pmap.map_is_ios, tr("|(IOS)"), 0);
  BTN_bool(W - 400, H - 37, &pmap.map_has_edit, tr("|edit"), 0);
  BTN_bool(W - 340, H - 37, &pmap.map_has_gs, tr("|slope"), 0);
  BTN_bool(W - 280, H - 37, &pmap.map_has_ins, tr("|inst"), 0);
  BTN_bool(W - 220, H - 37, &pmap.map_has_3d, tr("|3-D"), 0);
  BTN_bool(W - 160, H - 37, &stg.shut_down_tailwind_ils,
           tr("|-shut down tailwind ILSs { If you are flying at an airport with ILS's in opposite directions on the "
              "same frequency, then check this box to shut down the ILS's that are not aimed into the wind. This is "
              "useful at airports like KLAX, for example, which use the same ILS frequency in both directions!"),
           0);
}

void readout(float x, float y, const char* label, float value, int col)
{
  OGL_string(readout_col, x - 50, y, tr(label), 9999.0f, charset_prop, just_right);
  OGL_framerect(readout_col, 1.0f, x, y - 3, 50, 14);
  // The cast drops the fraction toward zero, so 249.9 is shown as 249.
  OGL_string(col, x + 4, y, std::to_string(static_cast<int>(value)), 9999.0f, charset_prop, just_left);
}

void right_block(float W, float H, float C)
{
  // The boat headings take the place of the readouts, and the return keeps the two from being
  // drawn over each other.
  if (stuf.draw_boats) {
    BTN_flt_range(W - 45 - C, H - 245, &boat[carrier_boat].psi, 3, 0, 0, 360, tr("carrier heading"), nullptr);
    BTN_flt_range(W - 45 - C, H - 290, &boat[frigate_boat].psi, 3, 0, 0, 360, tr("frigate heading"), nullptr);
    return;
  }
  // The transponder line reads slot 0, so nothing may be drawn without an aircraft.
  if (flt.empty()) return;
  const float x = W - 32 - C;
  readout(x, H - 250, "xpndr", static_cast<float>(flt[0].transponder_code),
          flt[0].transponder_id ? ident_col : readout_col);
  readout(x, H - 270, "hdg sel", otto.heading_mag, readout_col);
  readout(x, H - 290, "ias sel", otto.airspeed, readout_col);
  readout(x, H - 310, "vvi sel", otto.vertical_velocity, readout_col);
  readout(x, H - 330, "alt sel", otto.altitude, readout_col);
}

void layer_column(float W, float H, float C)
{
  // The layers and labels are paired by position. A new layer needs an entry at the same index in
  // both arrays and a higher count in the loop.
  int* const layers[] = {&pmap.map_has_clouds, &pmap.map_has_precip, &pmap.map_has_ndb,     &pmap.map_has_vor,
                         &pmap.map_has_dme,    &pmap.map_has_loc_all, &pmap.map_has_loc_our, &pmap.map_has_fix,
                         &pmap.map_has_apt,    &pmap.map_has_rose,   &pmap.map_has_path,    &pmap.map_has_us};
  const char* const labels[] = {"show|clouds", "show|precip",  "show|NDB", "show|VOR",  "show|DME",  "show|ALL ILS",
                                "show|OUR ILS", "show|fix",    "show|airport", "show|rose", "show|path", "show|us"};
  // Rows go down by 20 points, from H - 375 for the clouds to H - 595 for the last.
  for (int i = 0; i < 12; ++i) BTN_bool(W - 60 - C, H - 375 - 20.0f * i, layers[i], tr(labels[i]), 0);
}

}  // namespace

void pmap_wind()
{
  BTN_fillwin(1, 1);
  BTN_window_has_focus();
  const float W = wins.box_dx, H = wins.box_dy;
  // The five tabs share mapW_tab, and the fourth argument is the value that stands for each chart,
  // 0 to 4.
  BTN_tab(0, 0, &pmap.mapW_tab, 0, tr("Hi-Speed"));
  top_row(W, H);

  const bool replaying = mnw.replay_state != 0;
  const pmap_layout l = pmap_layout_for(pmap, W, H, replaying);
  BTN_tab(1, 0, &pmap.mapW_tab, 1, tr("Low Enroute"));
  BTN_tab(2, 0, &pmap.mapW_tab, 2, tr("High Enroute"));
  BTN_tab(3, 0, &pmap.mapW_tab, 3, tr("Sectional"));
  BTN_tab(4, 0, &pmap.mapW_tab, 4, tr("Textured"));
  pmap.set_box(l.L, l.Bm, l.box_r, l.box_t);

  // The frame stands 5 points outside the map box on both sides, hence the extra 10. With W =
  // 1000, L = 15 and R = 119 it is 876 wide.
  const float frame_w = W - l.R - l.L + 10;
  BTN_frame2(frame_style, l.L - 5, l.Bm - 5, frame_w, H - l.T - l.Bm + 10, "", 1.0f);
  if (replaying) {
    // The top margin grows from 67 to 139 in replay to fit this strip, which starts 10 points
    // above the map's frame and ends 62 points below the window top.
    BTN_frame2(frame_style, l.L - 5, H - l.T + 15, frame_w, 62, "", 1.0f);
    show_replay_modes(l.L - 5 + frame_w / 2, H - l.T + 54, frame_w / 2 - 8);
  }
  // This frame ends at B + 195 and the map's frame begins at B + 205, which leaves a gap of 10
  // points.
  if (pmap.map_has_gs) BTN_frame2(frame_style, l.L - 5, l.B - 5, frame_w, l.P, "", 1.0f);

  if (pmap.map_is_ios) map_ios_panel(l);
  right_block(W, H, l.C);
  layer_column(W, H, l.C);
  if (pmap.map_has_edit) map_nav_editor();
  // The IOS buttons give way while the navigation editor is open.
  if (pmap.map_is_ios && !pmap.map_has_edit) map_ios_buttons();

  // Pan, zoom and follow run before the map, in 3-D as in 2-D.
  if (button_pan_zoom(W - 58 - l.C, (pmap.map_has_gs ? l.B : l.Bm) + 70))
    pmap.map_follow_acf = 0;
  else if (pmap.map_follow_acf && !flt.empty()) {
    pmap.center_x = static_cast<float>(flt[0].local_x);
    pmap.center_z = static_cast<float>(flt[0].local_z);
  }
  // This runs after the centre was set, so at a scale of 1 or less the map is still centred on the
  // aircraft once and stays put from the next frame on.
  if (pmap.map_scale <= 1.0f) pmap.map_follow_acf = 0;

  if (pmap.map_has_3d) {
    map_3d_view(l);
  } else {
    // Both are passed by address to the plot and then on to the mouse handling, so the plot has to
    // come first.
    float x = 0.0f, z = 0.0f;
    pmap.plot_2d_map(&x, &z);
    map_info_box();
    map_box_mouse(x, z, l.C);
  }
  if (pmap.map_has_ins) map_instrument_column(W);
  if (pmap.map_has_gs)
    map_profile_strip(l, W);
  else
    OGL_scissors_end();
}
