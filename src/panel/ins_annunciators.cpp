// The panel's annunciator lights: the master lights, which also clear
// their alert when pressed, the system and status lights, and the lights of
// each engine. The warning system sets the values; the master caution
// blinks and the transonic light flashes here.
#include <cmath>
#include <cstddef>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_annunciators.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "windows/warn.h"

namespace {

constexpr float master_box = 15.0f;
// This is the rate at which the phase advances. Each step lasts 0.4 s, so a lit and a dark step
// together take 0.8 s.
constexpr float caution_blinks_per_sec = 2.5f;

// Entries of warn_class::annunciator.
enum warn_entry : int {
  // The values count up from zero and index warn.annunciator directly, so an entry inserted in the
  // middle would shift every light after it.
  w_master_caution,
  w_master_warning,
  w_autopilot_disconnect,
  w_low_vacuum,
  w_low_voltage,
  w_fuel_quantity,
  w_hydraulic_pressure,
  w_speedbrake,
};

// The transonic lights show every other half second.
int flash = 0;

// Null marks a light that cannot be cleared by pressing, and update_annunciator then skips the
// mouse test altogether.
const char* clear_command(int type)
{
  switch (type) {
    case inst_ann_master_caution: return "sim/annunciator/clear_master_caution";
    case inst_ann_master_warning: return "sim/annunciator/clear_master_warning";
    case inst_ann_master_accept: return "sim/annunciator/clear_master_accept";
    default: return nullptr;
  }
}

template <class T, std::size_t N>
int at(const T (&a)[N], int i)
{
  // An index outside the array reads as 0, a dark light. The negative test comes first because the
  // cast to an unsigned type would hide the sign.
  return i >= 0 && static_cast<std::size_t>(i) < N ? static_cast<int>(a[static_cast<std::size_t>(i)]) : 0;
}

// The light's value; -1 for a type that is no annunciator.
int value_of(int type, int index)
{
  // Without an aircraft this is null, and the lights that depend on it read 0.
  const flt_class* f = flt.empty() ? nullptr : &flt[0];
  // Null unless index names an existing engine, so the engine lights below need no range test of
  // their own.
  const flt_engn_class* e =
      f != nullptr && index >= 0 && static_cast<std::size_t>(index) < f->engn.size() ? &f->engn[static_cast<std::size_t>(index)] : nullptr;
  switch (type) {
    case inst_ann_master_caution: return warn.annunciator[w_master_caution];
    case inst_ann_master_warning: return warn.annunciator[w_master_warning];
    case inst_ann_master_accept: return warn.master_accept_on;
    case inst_ann_AP_discon: return warn.annunciator[w_autopilot_disconnect];
    case inst_ann_low_vacuum: return warn.annunciator[w_low_vacuum];
    case inst_ann_low_voltage: return warn.annunciator[w_low_voltage];
    case inst_ann_fuel_quant: return warn.annunciator[w_fuel_quantity];
    case inst_ann_hyd_press: return warn.annunciator[w_hydraulic_pressure];
    case inst_ann_speedbrake_on: return warn.annunciator[w_speedbrake];
    case inst_ann_transonic: return warn.transonic;
    case inst_ann_engine_fire: return at(warn.engine_fire, index);
    // Status lights the aircraft's own switches and modes show.
    case inst_ann_flt_dir_on: return otto.autopilot_mode >= 1 ? 1 : 0;
    // The autopilot light needs mode 2 exactly, while the flight director light accepts 1 and up,
    // so mode 2 lights both.
    case inst_ann_ap_on: return otto.autopilot_mode == 2 ? 1 : 0;
    case inst_ann_yaw_damp_on: return f != nullptr ? f->yaw_damper_on : 0;
    // The "off" lights invert their switch. The null test is part of the condition, so having no
    // aircraft gives a dark light, not a lit one.
    case inst_ann_pitot_heat_off: return f != nullptr && f->anti_ice[flt_ice_pitot_heat_on_pilot] == 0 ? 1 : 0;
    case inst_ann_auto_ignit_on: return e != nullptr ? e->igniter_on : 0;
    case inst_ann_burner: return e != nullptr ? e->afterburner_on : 0;
    // The light comes on as soon as the reverser leaves its stowed position, not when it is fully
    // deployed.
    case inst_ann_reverse_on: return e != nullptr && e->reverser_deploy_ratio > 0.0f ? 1 : 0;
    case inst_ann_generator_off:
      // The range tests must stay ahead of the array read, since the evaluation stops at the first
      // one that fails.
      return f != nullptr && index >= 0 && index < flt_engines && f->generator_on[index] == 0 ? 1 : 0;
    case inst_ann_inverter_off: return f != nullptr && index >= 0 && index < 2 && f->inverter_on[index] == 0 ? 1 : 0;
    // Lights whose warning the warning system does not raise yet stay dark.
    case inst_ann_GPWS:
    case inst_ann_ice:
    case inst_ann_lo_rotor:
    case inst_ann_hi_rotor:
    case inst_ann_slats:
    case inst_ann_fuel_press_lo:
    case inst_ann_oil_press_lo:
    case inst_ann_oil_temp_hi:
    case inst_ann_chip_detect: return 0;
    // A value distinct from dark, so that update_annunciator can skip drawing for a type that does
    // not belong here.
    default: return -1;
  }
}

}  // namespace

int annunciator_frame(int type, int index)
{
  const int v = value_of(type, index);
  if (v < 0) return -1;
  if (type == inst_ann_master_caution) {
    // Odd phases are lit: at 1.0 s, 2.5 rounds to 3 and the light shows; at 1.5 s, 3.75 rounds to
    // 4 and it is dark. The phase comes from the running time alone, so all master caution lights
    // blink in step.
    const long phase = std::lround(xtim.total_running_time * caution_blinks_per_sec);
    return v != 0 && phase % 2 != 0 ? 1 : 0;
  }
  return v != 0 ? 1 : 0;
}

void update_annunciator(int index)
{
  // Without power the light is not drawn and a press on it is ignored too.
  if (inst.pwr_ins == 0) return;
  const int type = inst.ins_type;
  // The last argument 0 asks for a button that went down this frame, so holding the mouse does not
  // repeat the command. A light without a command never reaches but_bool and leaves the cursor
  // alone.
  if (const char* cmnd = clear_command(type); cmnd != nullptr && but_bool(0.0f, 0.0f, master_box, 0) != 0)
    CMND_press_once(CMND_builtin_index(cmnd));
  if (type == inst_ann_transonic) {
    if (xtim.real_tick[tick_0_5s] != 0) flash = flash == 0 ? 1 : 0;
    // In the off half nothing is drawn, not even the dark frame.
    if (flash == 0) return;
  }
  const int frame = annunciator_frame(type, index);
  if (frame < 0) return;
  // The frame picks one of two pictures, dark at 0 and lit at 1.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(frame), 2.0f, 1, 0, 0);
}
