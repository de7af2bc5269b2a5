// The flight-director bars: they move toward their commands at limited
// rates, half as fast in soft ride, and a runaway drags them slowly to the
// stop.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "systems/otto_inputs.h"
#include "systems/otto_laws.h"
#include "veh/veh.h"

namespace {

float step_bar(float bar, float target, float rate_dps, bool soft)
{
  float step = rate_dps * std::max(xtim.frame_period, 0.0f) * (soft ? 0.5f : 1.0f);
  if (otto_failed(otto_fail_runaway)) {
    step *= 0.2f;
    target = bar >= 0.0f ? 90.0f : -90.0f;
  }
  return bar + std::clamp(target - bar, -step, step);
}

}  // namespace

void otto_class::track_roll(float bank_deg)
{
  float B = std::clamp(bank_deg, -30.0f, 30.0f);
  if (hard.use_this_enum(hard_kind_g1000) && heading_mode == ott_nav && otto_read_nav().source == otto_hsi_gps)
    B = link_roll_steer_deg;
  flight_director_roll = step_bar(flight_director_roll, B, 8.0f, soft_ride_on != 0);
  if (control_wheel_steering) flight_director_roll = sync_hold_roll_deg;
}

void otto_class::track_ptch(float pitch_deg)
{
  float Pc = std::clamp(pitch_deg, -30.0f, 30.0f);
  const veh_class* v = otto_veh();
  const float ias = otto_read_instruments().airspeed_kts;
  if (v && ias > v->acf_Vne_kts - 10.0f) {
    overspeed_pitch_up = 1;
    Pc = std::clamp(Pc + (30.0f - Pc) * (ias - (v->acf_Vne_kts - 10.0f)) / 20.0f, Pc, 30.0f);
  }
  // Without an attitude source the current pitch reads 0 and so holds the
  // bar within 10 degrees of level.
  const float pitch = otto_read_instruments().pitch_deg;
  Pc = std::clamp(Pc, pitch - 10.0f, pitch + 10.0f);
  flight_director_pitch = step_bar(flight_director_pitch, Pc, 2.0f, soft_ride_on != 0);
  if (control_wheel_steering) flight_director_pitch = sync_hold_pitch_deg;
}
