/*
 * Carries one aircraft through the follow-up to its physics step: it derives latitude, longitude
 * and elevation from the local position, low-pass filters several readings, then drives gauges,
 * puffs, smoke, flares and livery loading. The position check runs before the conversion and again
 * between the effect steps, each time with its own messages, so a bad value can be traced to the
 * steps between two checks. Replacing a lost aircraft and keeping the good position come last,
 * after those checks.
 */
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_geodetic.h"
#include "fm/fm_interp.h"
#include "fm/fm_position_check.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weapons/deto.h"

namespace {

constexpr char check_source[] = "fm/update_pos_thread_p";
const fm_position_check pos_check[4] = {
    {{"END-OF-CALC error #1! dob_x", "END-OF-CALC error #1! dob_y", "END-OF-CALC error #1! dob_z"},
     check_source, {83, 84, 85}},
    {{"END-OF-CALC error #2! dob_x", "END-OF-CALC error #2! dob_y", "END-OF-CALC error #2! dob_z"},
     check_source, {202, 203, 204}},
    {{"END-OF-CALC error #3! dob_x", "END-OF-CALC error #3! dob_y", "END-OF-CALC error #3! dob_z"},
     check_source, {224, 225, 226}},
    {{"END-OF-CALC error #4! dob_x", "END-OF-CALC error #4! dob_y", "END-OF-CALC error #4! dob_z"},
     check_source, {248, 249, 250}},
};

constexpr int acf_air_drop = 24;
constexpr int acf_piggyback = 25;

// A tuning time of 0 in the design would divide by zero: the smoothed
// value then simply follows its input.
float lag_gain(float dt, float seconds) { return seconds > 0.0f ? dt / seconds : 1.0f; }

}  // namespace

void flt_class::update_pos_thread_p_all()
{
  const int p = slot;
  const int slot1_kind = flt.size() > 1 ? flt[1].update_type : 0;
  // Slot 1's type decides which of the pair acts: type 24 picks slot 0, type 25 picks slot 1. This
  // precedes the geodetic conversion, so latitude and longitude follow any move it makes.
  if ((p == 0 && slot1_kind == acf_air_drop) || (p == 1 && slot1_kind == acf_piggyback)) carry_attached_acf();

  fm_check_position(*this, pos_check[0]);

  const fm_geodetic g = fm_local_to_geodetic(local_x, local_y, local_z);
  lat_deg = g.lat_deg;
  lon_deg = g.lon_deg;
  ele_mtr = g.ele_mtr;

  if (p >= 0 && p < snap_slots) snap[static_cast<std::size_t>(p)].snap_net_per_acf();

  const float dt = xtim.frame_period;
  // The gain is the share of the gap closed per frame: 0.02 s against a tuning time of 0.5 s
  // closes 4 percent. Without a linked vehicle the value follows its input at once.
  const float k_the = veh_link ? lag_gain(dt, veh_link->acf_ott_the_sec_to_tune) : 1.0f;
  const float k_phi = veh_link ? lag_gain(dt, veh_link->acf_ott_phi_sec_to_tune) : 1.0f;
  // Angle of attack means nothing while the aircraft stands or taxis slowly.
  const float ramp = fm_clamp((groundspeed - 5.0f) * 0.2f, 0.0f, 1.0f);
  // The ramp is 0 up to a groundspeed of 5, one half at 7.5 and 1 from 10 on.
  alpha_smooth = (1.0f - k_the) * alpha_smooth + k_the * ramp * alpha;
  // Wrapping takes the short way round: heading 1 on track 359 gives -358, which becomes 2.
  float drift = true_psi - hpath;
  while (drift < -180.0f) drift += 360.0f;
  while (drift > 180.0f) drift -= 360.0f;
  drift_smooth = (1.0f - k_phi) * drift_smooth + k_phi * drift;
  theta_smooth = (1.0f - k_the) * theta_smooth + k_the * true_theta;
  // Gains of dt, 10 dt and 0.1 dt give these three filters time constants of 1, 0.1 and 10
  // seconds.
  g_nrml_smooth = fm_clamp((1.0f - dt) * g_nrml_smooth + dt * g_nrml, -0.1f, 1.0f);
  g_axil_smooth = (1.0f - 10.0f * dt) * g_axil_smooth + 10.0f * dt * g_axil;
  const float k_thro = static_cast<float>(0.1 * static_cast<double>(dt));
  thro_smooth = (1.0f - k_thro) * thro_smooth + k_thro * engn[0].thro;

  update_engine_gauges();
  puff_engines();
  fm_check_position(*this, pos_check[1]);
  puff_parts();
  fm_check_position(*this, pos_check[2]);
  puff_jato();
  fm_check_position(*this, pos_check[3]);
  puff_water_drop();

  if (destroyed_by_weapon) deto.deto_smoke_acf(p);
  wepn.plot_chaff_flares();

  if (veh_link && veh_link->acf_livery_req != veh_link->acf_livery_index) {
    veh_link->load_a_livery();
    // A livery the load could not honour is dropped, not retried each frame.
    veh_link->acf_livery_req = veh_link->acf_livery_index;
  }

  replace_lost_acf();
  fm_keep_good_position(*this);
}
