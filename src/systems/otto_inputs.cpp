#include "systems/otto_inputs.h"

#include <cmath>

#include "fm/flt.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

flt_class* otto_flt() { return flt.empty() ? nullptr : &flt[0]; }

const veh_class* otto_veh()
{
  const flt_class* f = otto_flt();
  if (f && f->veh_link) return f->veh_link;
  return veh.empty() ? nullptr : &veh[0];
}

namespace {

// Index into indi.attitude of a gyro kind on a side, -1 for a kind that
// names no gyro.
int attitude_set(int kind, int side)
{
  if (kind < otto_source_ahrs || kind > otto_source_vacuum) return -1;
  return (kind - otto_source_ahrs) * 2 + side;
}

}  // namespace

otto_instruments otto_read_instruments()
{
  otto_instruments in;
  const int side = otto.autopilot_source == 1 ? 1 : 0;
  in.altitude_ft = side ? indi.altitude_ft_copilot : indi.altitude_ft_pilot;
  in.airspeed_kts = side ? indi.airspeed_kts_copilot : indi.airspeed_kts_pilot;
  in.vvi_fpm = side ? indi.vvi_fpm_copilot : indi.vvi_fpm_pilot;
  const veh_class* v = otto_veh();
  if (!v) return in;
  const int ah = attitude_set(v->acf_otto_ah_source_type, side);
  if (ah >= 0) {
    in.pitch_deg = indi.attitude[ah][1];
    in.roll_deg = indi.attitude[ah][2];
  }
  const int dg = attitude_set(v->acf_otto_dg_source_type, side);
  if (dg >= 0) in.heading_deg_mag = indi.attitude[dg][0];
  return in;
}

bool otto_nav_signal::lateral() const
{
  return nav_type == 3 || nav_type == 4 || nav_type == 5 || nav_type == 10 || nav_type == 21;
}

bool otto_nav_signal::localizer() const
{
  if (nav_type == 4 || nav_type == 5) return true;
  // On the NAV radios a localizer with its glide slope is flown through the
  // glide-path rules, never counted as a bare localizer here.
  return nav_type == 10 && source != otto_hsi_nav1 && source != otto_hsi_nav2;
}

bool otto_nav_signal::glide_path() const
{
  if (source == otto_hsi_nav1 || source == otto_hsi_nav2) return nav_type == 6 || nav_type == 10;
  return (source == 4 || source == 5) && nav_type == 21 && gps_has_glideslope != 0;
}

otto_nav_signal otto_read_nav()
{
  otto_nav_signal s;
  const int hsi_side = navi.instrument_side == 1 ? 1 : 0;
  s.source = navi.hsi_selector[hsi_side];
  const int side = otto.autopilot_source == 1 ? 1 : 0;
  // The receivers keep NAV1, NAV2 and the GPS in that order.
  int r = -1;
  if (s.source == otto_hsi_nav1 || s.source == otto_hsi_nav2) r = s.source;
  if (s.source == 4 || s.source == 5) r = 2;
  if (r < 0) return s;
  // The HSI source is also the index of its receiver.
  s.nav_type = navi.nav_type[s.source];
  s.gs_angle = navi.gs_angle[s.source];
  s.gps_has_glideslope = navi.gps_has_glideslope;
  s.course_degm = navi.obs_course[side][3 + r];
  s.hdef_dot = navi.hdef_dot[side][r];
  s.vdef_dot = navi.vdef_dot[side][r];
  return s;
}

bool otto_failed(int i)
{
  const flt_class* f = otto_flt();
  return f && f->broken(0, i, 0) != 0;
}

float otto_wrap180(float deg)
{
  if (!std::isfinite(deg)) return 0.0f;
  deg = std::fmod(deg, 360.0f);
  if (deg > 180.0f) deg -= 360.0f;
  if (deg < -180.0f) deg += 360.0f;
  return deg;
}

float otto_wrap360(float deg)
{
  if (!std::isfinite(deg)) return 0.0f;
  deg = std::fmod(deg, 360.0f);
  if (deg < 0.0f) deg += 360.0f;
  return deg >= 360.0f ? 0.0f : deg;
}

float otto_nearest(float x, float step) { return std::round(x / step) * step; }
