#include <cmath>
#include <cstdint>

#include "fm/flt.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_noise.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

// One frame of trim travel at rate r. A design without a trim time would
// divide by zero; such a trim has no travel time, so it goes straight to
// the stop it is driven towards.
float moved_trim(float trim, float r, float trim_time)
{
  if (!(trim_time > 0.0f)) {
    if (r > 0.0f) return 1.0f;
    if (r < 0.0f) return -1.0f;
    return fm_clamp(trim, -1.0f, 1.0f);
  }
  return fm_clamp(trim + r * xtim.frame_period / trim_time, -1.0f, 1.0f);
}

// Direction of a runaway: smooth noise over running time, shifted by the
// slot so two aircraft with the same failure wander differently.
float runaway_direction(float rate_a, float rate_b, int slot)
{
  const float t = xtim.total_running_time;
  const float v = fm_smooth_noise(t * rate_a, t * rate_b, 100u * static_cast<std::uint32_t>(slot));
  return 2.0f * v - 1.0f < 0.0f ? -1.0f : 1.0f;
}

float design_time(const flt_class& f, float veh_class::*field)
{
  return f.veh_link ? f.veh_link->*field : 0.0f;
}

// Blocked: remote inhibit, the held disconnect, or the axis's runaway or
// actuator failure, tested in that order.
bool trim_blocked(const flt_class& f, int runaway, int actuator)
{
  return f.remote_trim_inhibit != 0 || f.trim_interrupt != 0 || f.broken(1, runaway, 0) || f.broken(1, actuator, 0);
}

}  // namespace

void flt_class::set_ptch_trim(float v)
{
  if (trim_blocked(*this, fcon_fail_elev_trim_runaway, fcon_fail_elev_trim_actuator)) return;
  elv_trim = v;
}

void flt_class::set_roll_trim(float v)
{
  if (trim_blocked(*this, fcon_fail_ailn_trim_runaway, fcon_fail_ailn_trim_actuator)) return;
  ail_trim = v;
}

void flt_class::set_hdng_trim(float v)
{
  if (trim_blocked(*this, fcon_fail_rudd_trim_runaway, fcon_fail_rudd_trim_actuator)) return;
  rud_trim = v;
}

void flt_class::move_ptch_trim(float r)
{
  if (trim_blocked(*this, fcon_fail_elev_trim_runaway, fcon_fail_elev_trim_actuator)) return;
  elv_trim = moved_trim(elv_trim, r, design_time(*this, &veh_class::acf_elev_trim_time));
}

void flt_class::move_roll_trim(float r)
{
  if (trim_blocked(*this, fcon_fail_ailn_trim_runaway, fcon_fail_ailn_trim_actuator)) return;
  ail_trim = moved_trim(ail_trim, r, design_time(*this, &veh_class::acf_ailn_trim_time));
}

void flt_class::move_hdng_trim(float r)
{
  if (trim_blocked(*this, fcon_fail_rudd_trim_runaway, fcon_fail_rudd_trim_actuator)) return;
  rud_trim = moved_trim(rud_trim, r, design_time(*this, &veh_class::acf_rudd_trim_time));
}

// The rotor-speed trim has no inhibit: it is a governor setting, not a
// flight-control trim.
void flt_class::move_rrpm_trim(float r)
{
  rot_trim = moved_trim(rot_trim, r, design_time(*this, &veh_class::acf_rrpm_trim_time));
}

void flt_class::run_ptch_trim()
{
  if (remote_trim_inhibit != 0 || trim_interrupt != 0) return;
  elv_trim = moved_trim(elv_trim, runaway_direction(0.06f, 0.03f, slot),
                        design_time(*this, &veh_class::acf_elev_trim_time));
}

void flt_class::run_roll_trim()
{
  if (remote_trim_inhibit != 0 || trim_interrupt != 0) return;
  ail_trim = moved_trim(ail_trim, runaway_direction(0.05f, 0.02f, slot),
                        design_time(*this, &veh_class::acf_ailn_trim_time));
}

void flt_class::run_hdng_trim()
{
  if (remote_trim_inhibit != 0 || trim_interrupt != 0) return;
  rud_trim = moved_trim(rud_trim, runaway_direction(0.04f, 0.01f, slot),
                        design_time(*this, &veh_class::acf_rudd_trim_time));
}
