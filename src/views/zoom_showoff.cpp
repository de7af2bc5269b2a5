/*
 * Flies the orbit camera in from 40 km and hands over to the forward panel view. Called every
 * frame, it sets up the orbit once, then shortens the distance until it arrives or is stopped.
 */
#include "views/zoom_showoff.h"

#include <algorithm>
#include <cmath>

#include "sim/xtim.h"
#include "views/zoom.h"

namespace {
constexpr int showoff_not_started = 0, showoff_flying = 1, showoff_done = 2;
constexpr double start_dis = 40000.0;  // metres
constexpr double start_psi = 325.0, start_the = 12.0;
constexpr double arrive_below = 100.0;
int showoff_mode = showoff_not_started;

// The distance can step past 0, and pow of a negative number with a fractional exponent is not a
// number, so the sign is handled apart.
double signed_pow(double f, double e) { return f == 0.0 ? 0.0 : std::copysign(std::pow(std::fabs(f), e), f); }
}  // namespace

void zoom_showoff()
{
  if (showoff_mode == showoff_done) return;
  if (showoff_mode == showoff_not_started) {
    zoom.set_view_type(view_circle);
    // Target and eased value start equal, so the flight begins at full distance.
    zoom.orb_dis = zoom.orb_dis_now = start_dis;
    zoom.orb_psi = zoom.orb_psi_now = start_psi;
    zoom.orb_the = zoom.orb_the_now = start_the;
    showoff_mode = showoff_flying;
  }
  const double dt = xtim.frame_period;
  // The closing speed falls with the distance: 4000 m/s at the start, 2005 at 10 km, and never
  // below 10.
  const double rate = std::clamp((std::sqrt(std::max(zoom.orb_dis, 0.0) / start_dis) - 1.0) * 3990.0 + 4000.0, 10.0, 4000.0);
  zoom.orb_dis -= rate * dt;
  const double f = zoom.orb_dis / start_dis;
  zoom.orb_the = f == 0.0 ? 10.0 : std::clamp((signed_pow(f, 0.15) - 1.0) * 10.0 + 20.0, 10.0, 20.0);
  const double w = f == 0.0 ? 30.0 : std::clamp((signed_pow(f, 0.25) - 1.0) * -20.0 + 10.0, 10.0, 30.0);
  zoom.orb_psi -= w * dt;
  // Tests the eased distance, which is what is seen, and not the target.
  if (zoom.orb_dis_now < arrive_below) {
    zoom.set_view_type(view_forward_with_panel);
    showoff_mode = showoff_done;
  }
}

void zoom_showoff_stop() { showoff_mode = showoff_done; }

bool zoom_showoff_active() { return showoff_mode != showoff_done; }
