// The digital outside-air thermometers with their Celsius/Fahrenheit
// button; the linear ones are square gauges.
#include <cmath>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "shell/shell_globals.h"

namespace {

constexpr float unit_button_x = 30.0f, unit_button_half = 10.0f;

}  // namespace

void update_thermo()
{
  const int type = inst.ins_type;
  if (type == inst_ins_thermo_linC || type == inst_ins_thermo_linF) {
    update_sqr_eng(0);
    return;
  }
  if (type != inst_ins_thermo_dig && type != inst_ins_atmo_temp_dig) return;
  if (flt.empty()) return;
  if (but_bool(unit_button_x, 0.0f, unit_button_half, 0) != 0)
    CMND_press_once(CMND_builtin_index("sim/instruments/thermo_units_toggle"));
  const bool held = but_bool(unit_button_x, 0.0f, unit_button_half, 1) != 0;
  plot_ins_overlay(unit_button_x, 0.0f, 0.0f, held ? 3.0f : 2.0f, 4.0f, 0, 0, 0);
  if (inst.pwr_ins == 0) return;
  // The leading-edge probe reads the aerodynamic heating too.
  const float c = type == inst_ins_thermo_dig ? flt[0].temperature_le_c : flt[0].temperature_ambient_c;
  const bool metric = stg.thermo_metric_units != 0;
  const float g = inst.slot_w[3] / 16.0f;  // one glyph of the digit image
  NUM_plot_number(-2.5f * g, 0.0f, metric ? c : c * 1.8f + 32.0f, 3, 0, 0, 3.0f, 0, 0.0f);
  plot_ins_overlay(1.5f * g, 0.0f, 0.0f, metric ? 0.0f : 1.0f, 4.0f, 0, 0, 0);
}
