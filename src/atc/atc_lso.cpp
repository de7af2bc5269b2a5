/*
 * Chooses the spoken carrier-landing call for flight 0 from its range, glide angle, line-up and
 * angle of attack. Each respond_LSO works afresh from lso_x, lso_y and lso_z, and ball_called
 * carries the state between calls: the first one inside the window gives the ball call, later ones
 * give corrections, and leaving the window starts over.
 */
#include <cmath>

#include "atc/aitc.h"
#include "atc/atc_atis.h"
#include "fm/flt.h"
#include "sound/soun.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "weapons/boat.h"

namespace {

constexpr float nm_per_mtr = 0.0005399568f;
constexpr float rad_to_deg = 57.29577951f;
constexpr float angled_deck_deg = 8.0f;
constexpr float window_deg = 15.0f;
constexpr float glide_max_deg = 10.0f, window_nm = 5.0f;
constexpr float close_in_nm = 0.5f;
constexpr float glide_low = 3.0f, glide_high = 5.0f;
constexpr float aoa_low = 6.0f, aoa_high = 12.0f;
constexpr float line_up_deg = 3.0f;
constexpr float carrier_margin_mtr = 2500.0f;

float fold180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

}  // namespace

void aitc_class::respond_LSO()
{
  ++lso_requests;
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  const boat_class& ship = boat[boat_carrier];
  const float d = std::sqrt(lso_x * lso_x + lso_z * lso_z) * nm_per_mtr;
  const float b = std::atan2(-lso_x, lso_z) * rad_to_deg;
  // d goes back to metres here: 130 m up at 1 nm gives about 4 degrees.
  const float g = std::atan2(lso_y, d * 1852.0f) * rad_to_deg;
  const float deck = ship.psi - angled_deck_deg;
  // Folding keeps the difference small across north: psi 350 makes deck 342, and b -16 gives -358,
  // folded to 2, right of the deck line.
  const float line_up = fold180(b - deck);
  const float heading_err = fold180(f.psi - deck);

  if (f.onground_any != 0) return;
  // A ship within 2500 m of the area's edge gets no calls; ball_called stays as it was.
  if (ship.x < geoid.x_min + carrier_margin_mtr || ship.x > geoid.x_max - carrier_margin_mtr ||
      ship.z < geoid.z_min + carrier_margin_mtr || ship.z > geoid.z_max - carrier_margin_mtr)
    return;
  const bool in_window = std::fabs(line_up) < window_deg && std::fabs(heading_err) < window_deg && g >= 0.0f &&
                         g <= glide_max_deg && d >= 0.0f && d <= window_nm;
  if (!in_window) {
    ball_called = 0;
    return;
  }
  if (ball_called == 0) {
    std::string call = "Call the ball, I L S 1 0 8 point 1 0, heading ";
    app_heading_string(&call, static_cast<int>(deck), 1, 0);
    soun.SPEECH_speakstring(call, 1);
    ball_called = 1;
    return;
  }
  if (!veh.empty() && veh[0].acf_collective_EQ != 0) return;
  wave_off = 0;
  const char* call = nullptr;
  // One call at most, the first match winning. Inside half a mile line-up is no longer called. At
  // 2 nm a glide of 5.5 gives "Power Off" even when line-up is 4 degrees out; at 0.4 nm the same
  // glide is a wave-off.
  if (d < close_in_nm) {
    if (g > glide_high || g < glide_low) {
      call = "Wave Off!";
      wave_off = 1;
    } else if (f.alpha < aoa_low) {
      call = "Attitude!";
    }
  } else if (g > glide_high) {
    call = "Power Off";
  } else if (g < glide_low) {
    call = "Power";
  } else if (f.alpha < aoa_low) {
    call = "Power Off";
  } else if (f.alpha > aoa_high) {
    call = "Power";
  } else if (line_up > line_up_deg) {
    call = "Right for line up";
  } else if (line_up < -line_up_deg) {
    call = "Come left";
  }
  if (call != nullptr) soun.SPEECH_speakstring(call, 1);
}
