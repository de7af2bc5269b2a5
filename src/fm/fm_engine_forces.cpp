// Blown flaps, the engine hand-over and the reaction thrusters: rockets,
// JATO and puffers. Everything here goes into the prop column.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int fail_engine_separation = 270;  // + engine
constexpr int propmode_reverse = 3;

// Maneuvering-rocket modes: which axis fires, and which way.
constexpr int rocket_aft = 496, rocket_fwd = 497, rocket_right = 498, rocket_left = 499, rocket_up = 500,
              rocket_down = 501;

// Bounded by both the fixed engn array and the design's own engine list, so an index below this
// count is valid in either. A negative count in the design gives 0.
int engine_count(const veh_class& v) { return std::clamp(v.acf_num_engn, 0, std::min<int>(flt_engines, v.engn.size())); }

}  // namespace

// Rescales the flap handle so that blowing starts at the minimum engagement m and is full at
// handle 1. With m = 0.5, a handle at 0.75 gives 0.5, and anything below m gives 0. A minimum of
// exactly 1 would divide by zero, so it takes the fixed value 0.5.
void flt_class::set_blown_flap_engage()
{
  if (veh_link == nullptr) return;
  const float m = veh_link->acf_blown_flap_min_engag;
  blown_flap_engage_rat =
      m == 1.0f ? 0.5f : std::clamp((flap_handle_deploy_ratio - m) / (1.0f - m), 0.0f, 1.0f);
}

// Splits a thrust into body forces and takes moments about the origin of x, y, z. The angles come
// in as sines and cosines, so both of a pair must belong to the same angle. Untilted thrust of
// 1000 at x = 2, y = 0.5 adds -1000 axial, -500 to M and -2000 to N.
void flt_class::add_thrust_at(float T, float x, float y, float z, float sin_vert, float cos_vert, float sin_side,
                              float cos_side)
{
  const float axial = -T * cos_vert * cos_side;  // forward thrust is a negative axial force
  const float normal = T * sin_vert;
  const float side = T * cos_vert * sin_side;
  faxil_prop += axial;
  fnrml_prop += normal;
  fside_prop += side;
  L_prop += y * side - x * normal;
  M_prop += y * axial - z * normal;
  N_prop += x * axial - z * side;
}

void flt_class::add_engine_forces()
{
  // An override assigns the six totals instead of adding to them, so whatever the prop column
  // already held is dropped. Contributions meant to survive an override must be added after this
  // call.
  if (inet.override_engines != 0) {
    fnrml_prop = inet.fnrml_prop;
    faxil_prop = inet.faxil_prop;
    fside_prop = inet.fside_prop;
    L_prop = inet.L_prop;
    M_prop = inet.M_prop;
    N_prop = inet.N_prop;
  } else if (veh_link != nullptr) {
    const veh_class& v = *veh_link;
    const int engines = engine_count(v);
    for (int i = 0; i < engines; ++i) {
      if (broken(1, fail_engine_separation + i, 0)) continue;
      flt_engn_class& e = engn[static_cast<std::size_t>(i)];
      switch (v.engn[static_cast<std::size_t>(i)].type) {
        case RCP_CRB: case RCP_INJ: case TRB_FRE: case ELE: case TRB_FIX: e.do_a_torque_engine(*this, i); break;
        case JET_LOB: case JET_HIB: e.do_a_jet(*this, i); break;
        case ROC: e.do_a_fix_rocket(*this, i); break;
        case TIP: e.do_a_tip_rocket(*this, i); break;
        default: break;
      }
    }
  }
  // Runs on every path, including overridden forces and an aircraft with no design linked.
  update_transmissions();
}

void flt_class::add_thruster_forces()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;

  // The timeout is a moment on the running clock, not a remaining time. Opposite directions share
  // one strength entry, and these rockets add pure force with no moment.
  if (rocket_timeout > xtim.total_running_time) {
    switch (rocket_mode) {
      case rocket_aft: faxil_prop += v.acf_puff_xyz[2]; break;
      case rocket_fwd: faxil_prop -= v.acf_puff_xyz[2]; break;
      case rocket_right: fside_prop += v.acf_puff_xyz[0]; break;
      case rocket_left: fside_prop -= v.acf_puff_xyz[0]; break;
      case rocket_up: fnrml_prop += v.acf_puff_xyz[1]; break;
      case rocket_down: fnrml_prop -= v.acf_puff_xyz[1]; break;
      default: break;
    }
    if (cycle_dump_now != 0) prop_forcerep("After manuevering rockets:");
  }

  if (jato_on != 0) {
    const float T = v.acf_jato_thrust;
    const float t = v.acf_jato_theta * fm_deg_to_rad;
    // Tilting by theta trades forward push for lift: 1000 at 30 degrees gives about -866 axial and
    // 500 normal. Each part then pitches the aircraft through its own arm, Y for the axial and Z
    // for the normal.
    const float A = -T * std::cos(t);
    faxil_prop += A;
    M_prop += v.acf_jato_Y * A;
    const float Nn = T * std::sin(t);
    fnrml_prop += Nn;
    M_prop -= v.acf_jato_Z * Nn;
    // Burn time is counted after the thrust is applied, so the frame in which it runs out still
    // gets the full push.
    jato_left -= dt;
    if (jato_left < 0.0f) jato_on = 0;
    if (cycle_dump_now != 0) prop_forcerep("After JATO:");
  }

  const float* P = v.acf_puff_LMN;
  if (puffers_on != 0 && (P[0] > 0.0f || P[1] > 0.0f || P[2] > 0.0f)) {
    L_prop += P[0] * FC_roll;
    M_prop += P[1] * FC_ptch;
    N_prop += P[2] * FC_hdng;
    if (cycle_dump_now != 0) prop_forcerep("After puffers:");
  }
}

// Averages the squared N1 fraction of the attached jets, then scales it by flap engagement and the
// design's largest increment. Two jets at 100 and 50 percent give (1 + 0.25) / 2 = 0.625; with
// engagement 0.5 and an increment of 0.8 the result is 0.25.
float flt_class::blown_flap_lift_increment()
{
  if (veh_link == nullptr) return 0.0f;
  const veh_class& v = *veh_link;
  const int engines = engine_count(v);
  // The negated comparisons also turn away NaN, which a plain "<= 0" would let through. Engine 0
  // alone decides whether reverse cancels the blowing.
  if (engines < 1 || !(v.acf_blown_flap_cl_inc > 0.0f) || !(blown_flap_engage_rat > 0.0f) ||
      engn[0].propmode == propmode_reverse)
    return 0.0f;
  // Only jet exhaust blows the flaps; an engine that has left the aircraft
  // blows nothing, so the sum alone answers for separated engines.
  float s = 0.0f;
  int n = 0;
  for (int i = 0; i < engines; ++i) {
    const int type = v.engn[static_cast<std::size_t>(i)].type;
    if (broken(1, fail_engine_separation + i, 0) || (type != JET_LOB && type != JET_HIB)) continue;
    const float r = engn[static_cast<std::size_t>(i)].N1 * 0.01f;
    s += r * r;
    ++n;
  }
  return s > 0.0f && n > 0 ? s / static_cast<float>(n) * blown_flap_engage_rat * v.acf_blown_flap_cl_inc : 0.0f;
}
