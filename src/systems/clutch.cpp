// Clutches and freewheels between the engines, the propellers and their
// transmissions: the engage switches, the slowly travelling ratios and the
// queries the transmissions ask.
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/prop_common.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float clutch_rate = 0.02f;        // ratio per second: 50 s from open to closed
constexpr float clutch_locked_above = 0.99f;
constexpr float clutch_limit_pre_rotate = 1.0f;
constexpr float clutch_limit_normal = 0.5f;
constexpr float turbine_engage_N1 = 10.0f;  // percent

}  // namespace

void flt_class::clutch_per_frame()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;

  // With a clutch switch fitted, clutch_engage is left as it was set elsewhere; without one,
  // engine speed decides it here each frame.
  if (v.acf_has_clutch_switch == 0) {
    const int engines = prop_engine_count(v);
    for (int i = 0; i < engines; ++i) {
      // A separated engine is skipped, so its clutch_engage keeps its last value.
      if (broken(1, prop_fail_engine_separation, i) || !v.has_this_thru_new(i, 3)) continue;
      const veh_engn_class& e = engn_rec(v, i);
      if (e.engn_clutch_EQ == 0) continue;
      const flt_engn_class& en = engn[static_cast<std::size_t>(i)];
      switch (e.type) {
        case RCP_CRB: case RCP_INJ: clutch_engage[i] = en.tacrad > v.acf_RSC_idlespeed_ENGN ? 1 : 0; break;
        case TRB_FRE: case TRB_FIX: clutch_engage[i] = en.N1 > turbine_engage_N1 ? 1 : 0; break;
        default: break;
      }
    }
  }

  // The limit acts at once, not at clutch_rate: a ratio of 0.8 drops to 0.5 in the first frame
  // with pre_rotate_level at 0.
  const float limit = pre_rotate_level != 0 ? clutch_limit_pre_rotate : clutch_limit_normal;
  // Every slot travels, fitted with a clutch or not; the queries below check the equipment flags
  // before they use a ratio.
  for (int i = 0; i < flt_clutches; ++i) {
    float r = clutch_ratio[i] + (clutch_engage[i] != 0 ? clutch_rate : -clutch_rate) * dt;
    r = std::max(r, 0.0f);
    clutch_ratio[i] = std::min(r, limit);
  }
}

bool flt_class::engn_locked(int engine) const
{
  if (veh_link == nullptr || engine < 0 || engine >= flt_clutches) return false;
  const veh_engn_class& e = engn_rec(*veh_link, engine);
  // A freewheeling engine never counts as locked, even with its clutch closed. Without freewheel
  // or clutch the shaft is solid, so the answer is true.
  if (e.engn_freewheels != 0) return false;
  return e.engn_clutch_EQ == 0 || clutch_ratio[engine] > clutch_locked_above;
}

float flt_class::engn_clutch_rat(int engine) const
{
  if (veh_link == nullptr || engine < 0 || engine >= flt_clutches) return 0.0f;
  return engn_rec(*veh_link, engine).engn_clutch_EQ != 0 ? clutch_ratio[engine] : 1.0f;
}

namespace {

// The drive-shaft failure, and for a tail rotor its transmission failure,
// cut the propeller off its shaft.
bool prop_cut_off(const flt_class& f, const veh_prop_class& p, int prop)
{
  if (f.broken(1, prop_fail_drive_shaft, prop)) return true;
  // Instance 0 is asked whatever the propeller, so one transmission failure cuts off every tail
  // rotor.
  return p.prop_type == prop_kind_tail_rotor && f.broken(1, prop_fail_tail_rotor_xmsn, 0);
}

}  // namespace

bool flt_class::prop_locked(int prop) const
{
  if (veh_link == nullptr || prop < 0 || prop >= flt_clutches) return false;
  const veh_prop_class& p = prop_rec(*veh_link, prop);
  // The failure test comes first, because a propeller without a clutch would otherwise still
  // report itself locked to a broken shaft.
  if (prop_cut_off(*this, p, prop)) return false;
  return p.prop_clutch_EQ == 0 || clutch_ratio[prop] > clutch_locked_above;
}

float flt_class::prop_clutch_rat(int prop) const
{
  if (veh_link == nullptr || prop < 0 || prop >= flt_clutches) return 0.0f;
  const veh_prop_class& p = prop_rec(*veh_link, prop);
  // A cut-off propeller gives 0 here and false from prop_locked, so the two answers agree.
  if (prop_cut_off(*this, p, prop)) return 0.0f;
  return p.prop_clutch_EQ != 0 ? clutch_ratio[prop] : 1.0f;
}
