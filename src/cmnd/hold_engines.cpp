#include <string>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"

namespace {

using engine_act = void (*)(int e);

inline constexpr float lever_rate = 0.4f;          // throttle, mixture and governor range per second
inline constexpr float cowl_flap_rate = 0.2f;      // per second
inline constexpr float manual_pitch_rate = 20.0f;  // degrees per second
inline constexpr float rotor_pitch_rate = 5.0f;    // degrees per second
// A manual-pitch blade stepped up stays this far below its coarsest pitch.
inline constexpr float manual_pitch_margin = 1.5f;

inline constexpr int prop_constant_speed = 1;
inline constexpr int prop_manual_pitch = 2;
inline constexpr int prop_main_rotor = 3;
inline constexpr int prop_tip_mach = 4;
inline constexpr int prop_vtol_cyclic = 7;

// A command for every engine (n = 0) or engine n, held.
void hold_engines(const std::string& path, int n, engine_act act)
{
  cmnd.set_hold(CMND_builtin_index(path), [n, act] { for_focus_engines(n, act); });
}

// "<all>" for every engine and "<pattern>" with '#' for engines 1 to 8.
void hold_engine_family(const std::string& all, const std::string& pattern, engine_act act)
{
  hold_engines(all, 0, act);
  for (int n = 1; n <= flt_engines; ++n) hold_engines(engine_path(pattern, n), n, act);
}

float step() { return cmnd.hold_step; }

// One frame's move of propeller p's lever: governed propellers move their
// speed setting over the governor range, the others their blade pitch. A
// step down means a slower propeller: a lower speed or a coarser blade.
void prop_step(int p, float dir)
{
  const veh_class& v = focus_veh();
  if (p < 0 || static_cast<std::size_t>(p) >= v.prop.size()) return;
  const veh_prop_class& prop = v.prop[static_cast<std::size_t>(p)];
  const flt_engn_class& n = focus_engine(p);
  switch (prop.prop_type) {
    case prop_constant_speed:
    case prop_tip_mach:
    case prop_vtol_cyclic:
      flt_class::set_prop(fp, p, n.prop + dir * lever_rate * step() * (v.acf_RSC_redline_PROP - v.acf_RSC_mingov_PROP));
      break;
    case prop_manual_pitch:
      flt_class::set_ptch(fp, p, n.point_pitch_deg - dir * manual_pitch_rate * step());
      if (dir > 0.0f && n.point_pitch_deg > prop.max_pitch - manual_pitch_margin)
        focus_engine(p).point_pitch_deg = prop.max_pitch - manual_pitch_margin;
      break;
    case prop_main_rotor:
      flt_class::set_ptch(fp, p, n.point_pitch_deg - dir * rotor_pitch_rate * step());
      break;
    default:
      break;
  }
}

void hold_prop_family(const std::string& all, const std::string& pattern, float dir)
{
  cmnd.set_hold(CMND_builtin_index(all), [dir] { for_focus_props(0, [dir](int p) { prop_step(p, dir); }); });
  for (int n = 1; n <= flt_engines; ++n)
    cmnd.set_hold(CMND_builtin_index(engine_path(pattern, n)),
                  [n, dir] { for_focus_props(n, [dir](int p) { prop_step(p, dir); }); });
}

}  // namespace

void CMND_register_hold_engines()
{
  hold_engine_family("sim/engines/throttle_down", "sim/engines/throttle_down_#",
                     [](int e) { flt_class::set_thro(fp, e, focus_engine(e).thro - lever_rate * step()); });
  hold_engine_family("sim/engines/throttle_up", "sim/engines/throttle_up_#",
                     [](int e) { flt_class::set_thro(fp, e, focus_engine(e).thro + lever_rate * step()); });
  hold_engine_family("sim/engines/mixture_down", "sim/engines/mixture_down_#",
                     [](int e) { flt_class::set_mixt(fp, e, focus_engine(e).mixt - lever_rate * step()); });
  hold_engine_family("sim/engines/mixture_up", "sim/engines/mixture_up_#",
                     [](int e) { flt_class::set_mixt(fp, e, focus_engine(e).mixt + lever_rate * step()); });
  hold_engine_family("sim/engines/engage_starters", "sim/starters/engage_starter_#",
                     [](int e) { flt_class::hit_starter(fp, e); });
  hold_prop_family("sim/engines/prop_down", "sim/engines/prop_down_#", -1.0f);
  hold_prop_family("sim/engines/prop_up", "sim/engines/prop_up_#", 1.0f);

  hold_engines("sim/flight_controls/cowl_flaps_closed", 0, [](int e) {
    flt_engn_class& n = focus_engine(e);
    n.cowl_flap_ratio = dial_clamp(n.cowl_flap_ratio - cowl_flap_rate * step(), 0.0f, 1.0f);
  });
  hold_engines("sim/flight_controls/cowl_flaps_open", 0, [](int e) {
    flt_engn_class& n = focus_engine(e);
    n.cowl_flap_ratio = dial_clamp(n.cowl_flap_ratio + cowl_flap_rate * step(), 0.0f, 1.0f);
  });
  // The prime runs the pump while held; the release stops it.
  for (int n = 1; n <= flt_engines; ++n)
    hold_engines(engine_path("sim/fuel/fuel_pump_#_prime", n), n, [](int e) { focus_engine(e).fuel_pump_on = 1; });
}
