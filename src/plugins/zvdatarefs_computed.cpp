#include "plugins/zvdatarefs_computed.h"

#include "fm/flt.h"
#include "net/inet.h"
#include "obj/obj_datarefs.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr int status_off = 0, status_armed = 1, status_engaged = 2;
constexpr int navaid_ils_glideslope = 6, navaid_localizer_glideslope = 10;

int engaged_if(bool on) { return on ? status_engaged : status_off; }

// The receiver behind the autopilot has a glide slope to capture.
bool guiding_receiver_has_glideslope()
{
  const int side = navi.instrument_side == 1 ? 1 : 0;
  const int r = navi.hsi_selector[side];
  if (r == navi_nav1 || r == navi_nav2)
    return navi.nav_type[r] == navaid_ils_glideslope || navi.nav_type[r] == navaid_localizer_glideslope;
  if (r == navi_gps1 || r == navi_gps2)
    return navi.nav_type[r] == navi_type_gps_course && navi.gps_has_glideslope != 0;
  return false;
}

// Back course and approach: engaged while navigating with the selection on,
// armed while lateral navigation is armed with it on.
int selection_status(int selected)
{
  if (otto.heading_mode == ott_nav) return engaged_if(selected != 0);
  return selected != 0 && otto.hnav_armed != 0 ? status_armed : status_off;
}

}  // namespace

int dr_ap_roll_status() { return engaged_if(otto.heading_mode == ott_rol); }
int dr_ap_heading_status() { return engaged_if(otto.heading_mode == ott_hdg); }
int dr_ap_toga_lateral_status() { return engaged_if(otto.heading_mode == ott_TOGA); }
int dr_ap_pitch_status() { return engaged_if(otto.altitude_mode == ott_pit); }
int dr_ap_speed_status() { return engaged_if(otto.altitude_mode == ott_spd); }
int dr_ap_toga_status() { return engaged_if(otto.altitude_mode == ott_TOGA); }

int dr_ap_vnav_status()
{
  if (otto.altitude_mode == ott_vnv) return status_engaged;
  return otto.vnav_armed != 0 ? status_armed : status_off;
}

int dr_ap_backcourse_status() { return selection_status(otto.backcourse_on); }
int dr_ap_approach_status() { return selection_status(otto.approach_armed); }

int dr_ap_glideslope_armed()
{
  return otto.approach_armed != 0 && otto.backcourse_on == 0 &&
                 (otto.hnav_armed != 0 || otto.heading_mode == ott_nav) && otto.altitude_mode != ott_gls &&
                 guiding_receiver_has_glideslope()
             ? 1
             : 0;
}

int dr_ap_autopilot_on() { return otto.autopilot_mode >= 2 ? 1 : 0; }
int dr_ap_servos_on() { return otto.servos_on != 0 ? 1 : 0; }
int dr_ap_autothrottle_on() { return otto.autopilot_mode >= 2 && otto.autothrottle_enabled != 0 ? 1 : 0; }

int dr_get_override_navneedles()
{
  inet.override_nav2_needles = inet.override_nav1_needles;
  return inet.override_nav1_needles;
}

void dr_set_override_navneedles(int v) { inet.override_nav1_needles = inet.override_nav2_needles = v; }

void dr_set_throttle_all(float v)
{
  if (!g_flt) return;
  for (flt_engn_class& e : g_flt->engn) e.thro = v;
}
