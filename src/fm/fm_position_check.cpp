/*
 * Catches aircraft whose position is no longer a finite number and, except for the user's, puts
 * them back at the last position known to be good. The fallback is only as recent as the last call
 * that stored a good position, so that must happen while the aircraft is still sound.
 */
#include "fm/fm_position_check.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "fm/flt.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

bool finite_as_float(double v) { return std::isfinite(static_cast<float>(v)); }

}  // namespace

void fm_freeze_lost_aircraft(flt_class& f, const char* what)
{
  // The flag is not cleared here, so an aircraft that fails repeatedly is still frozen each time
  // but logged once.
  if (!f.nonfinite_logged) {
    f.nonfinite_logged = 1;
    char line[200];
    std::snprintf(line, sizeof line, "Aircraft in slot %d lost its position (%s); frozen and re-placed.\n", f.slot,
                  what);
    xer_write(line);
  }
  f.local_x = f.good_x;
  f.local_y = f.good_y;
  f.local_z = f.good_z;
  f.local_vx = f.local_vy = f.local_vz = 0.0f;
  f.local_ax = f.local_ay = f.local_az = 0.0f;
  f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.P_dot = f.Q_dot = f.R_dot = 0.0f;
  bool attitude_ok = std::isfinite(f.psi) && std::isfinite(f.theta) && std::isfinite(f.phi);
  for (float c : f.q) attitude_ok = attitude_ok && std::isfinite(c);
  // Angles and quaternion describe the same attitude, so one bad value resets all seven to level,
  // heading 0.
  if (!attitude_ok) {
    f.psi = f.theta = f.phi = 0.0f;
    f.q[0] = 1.0f;
    f.q[1] = f.q[2] = f.q[3] = 0.0f;
  }
  f.reset_request = 1;
}

void fm_keep_good_position(flt_class& f)
{
  // One bad axis rejects the whole position, so the stored point never mixes two moments.
  if (!finite_as_float(f.local_x) || !finite_as_float(f.local_y) || !finite_as_float(f.local_z)) return;
  f.good_x = f.local_x;
  f.good_y = f.local_y;
  f.good_z = f.local_z;
}

bool fm_check_position(flt_class& f, const fm_position_check& check)
{
  const double axis[3] = {f.local_x, f.local_y, f.local_z};
  int first_bad = -1;
  for (int a = 0; a < 3; ++a) {
    if (finite_as_float(axis[a])) continue;
    if (first_bad < 0) first_bad = a;
    // Other aircraft need only the first bad axis, to name it in the log.
    if (!f.is_user_acf) break;
    char slot_text[32];
    std::snprintf(slot_text, sizeof slot_text, "p=%f", static_cast<double>(f.slot));
    const std::string path = f.veh_link ? f.veh_link->acf_path_rel : std::string();
    __MACIBM_alert(0, check.text[a], path, slot_text, "Copy this down word-for-word and let Telvor know!", t_crash,
                   check.source, check.line[a]);
  }
  if (first_bad < 0) return false;
  // The user's aircraft is reported but its state is left untouched.
  if (f.is_user_acf) return true;

  fm_freeze_lost_aircraft(f, check.text[first_bad]);
  return true;
}
