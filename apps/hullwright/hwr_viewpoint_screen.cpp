// The Viewpoint window's Default tab: the aircraft's identity texts, limit
// speeds and loads, reference points, cockpit type and warnings.
#include <string>

#include "hwr_edit_fields.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "hwr_settings.h"
#include "shell/shell_globals.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int section = 16;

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
    if (!r.shown) continue;
    HWR_flt(75, y, r.v, 3, 0, 0, r.label);
    y -= 50.0f;
  }
  HWR_flt(65, y, &d.acf_Mmo, 4, 2, 0, "Mmo|(Mach)");
  HWR_flt(75, y - 50, &d.acf_Gpos, 3, 1, 0, "pos G|(limit)");
  HWR_flt(75, y - 100, &d.acf_Gneg, 3, 1, 0, "neg G|(limit)");
}

void point_rows(veh_class& d)
{
  HWR_bool(575, 590, &d.acf_has_refuel, "has aerial refueling port");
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
  HWR_xyz(300, 345, &d.acf_tow_hook_Z, 1, "long arm tow-hook|(--)", 'z', 5, 2);
  HWR_xyz(300, 245, &d.acf_tow_hook_Y, 1, "vert arm tow-hook|(--)", 'y', 5, 2);
  HWR_xyz(550, 345, &d.acf_win_hook_Z, 1, "long arm winching-hook|(--)", 'z', 5, 2);
  HWR_xyz(550, 245, &d.acf_win_hook_Y, 1, "vert arm winching-hook|(--)", 'y', 5, 2);
  HWR_xyz(800, 345, &d.acf_board_xyz[2], 1, "long arm boarding door|(--)", 'z', 5, 2);
  HWR_xyz(800, 295, &d.acf_board_xyz[0], 1, "lat arm boarding door|(--)", 'x', 5, 2);
  HWR_xyz(800, 245, &d.acf_board_xyz[1], 1, "vert arm boarding door|(--)", 'y', 5, 2);
}

void cockpit_rows(veh_class& d)
{
  HWR_enterchars(230, 170, d.acf_notes, sizeof d.acf_notes, 239, "notes", 770);
  HWR_textlist(280, 130, &d.acf_cockpit_type, "cockpit",
               "General Aviation-Airliner-Fighter-Glider-Helicopter-Autogyro-General IFR-Gyro Twin-Fighter IFR");
  HWR_textlist(280, 100, &d.acf_asi_is_kts, "speed units", "MPH-knots");
  HWR_flt(270, 40, &d.acf_stall_warn_aoa, 3, 1, 1, "stall warn alpha|(deg)");
  HWR_bool(400, 130, &d.acf_warn_stall, "|has aural stall warning");
  HWR_bool(400, 100, &d.acf_warn_gear, "|has gear warning horn");
  // The two warning systems exclude each other.
  if (HWR_bool(400, 70, &d.acf_warn_airliner, "|has airliner aural warning system")) d.acf_warn_fighter = 0;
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

void default_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, 10, 10, 160, 600, "", &wx, &wy);
  BTN_subwin(tab_dy, section, 10, wy, -1, -1, "", nullptr, nullptr);
  BTN_subwin(tab_dy, section, wx, 10, -1, 182, "", nullptr, &wy1);
  BTN_subwin(tab_dy, section, wx, wy1, -1, wy - wy1 - 10.0f, "", nullptr, nullptr);
  identity_rows(d);
  speed_column(d);
  point_rows(d);
  cockpit_rows(d);
}

}  // namespace

void HWR_viewpoint_screen(veh_class& design, int tab)
{
  if (tab == 0) default_tab(design);
}
