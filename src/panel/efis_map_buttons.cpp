// The push buttons that switch the EFIS map's content layers: a strip of
// six or one single button, each showing its switch (frame 0 off, 1 on).
#include <cstddef>

#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "systems/navi.h"

namespace {

inline constexpr int fail_efis_mfd = 52;
inline constexpr float button_half = 7.0f;

// Ties one layer switch to its place in the strip and to the instrument type that shows it alone.
// The member pointer lets operate serve all the switches with the same code.
struct layer_button {
  int navi_class::*layer;
  float strip_x, strip_y;
  int single_type;
};

constexpr layer_button buttons[] = {
    {&navi_class::efis_weather_on, -50.0f, -1.0f, inst_EFIS_map_wxr},
    {&navi_class::efis_tcas_on, -30.0f, -1.0f, inst_EFIS_map_tcas},
    {&navi_class::efis_airport_on, -10.0f, -1.0f, inst_EFIS_map_apt},
    {&navi_class::efis_fix_on, 10.0f, -1.0f, inst_EFIS_map_fix},
    {&navi_class::efis_vor_on, 30.0f, -1.0f, inst_EFIS_map_vor},
    {&navi_class::efis_ndb_on, 50.0f, -1.0f, inst_EFIS_map_ndb},
};

void operate(const layer_button& b, float x, float y)
{
  // A reference into navi, so a press changes the very switch that efis_map_select_layers reads.
  // The frame is drawn after the click test and shows the new state at once.
  int& on = navi.*(b.layer);
  if (but_bool(x, y, button_half, 0) != 0) on = on == 0 ? 1 : 0;
  plot_ins_overlay(x, y, 0.0f, static_cast<float>(on), 2.0f, 1, 0, 0);
}

}  // namespace

void update_EFIS_mode()
{
  // With the display failed the buttons are neither drawn nor clickable.
  if (flt.empty() || flt[0].broken(1, fail_efis_mfd, 0) != 0) return;
  inst.set_lit_col(1);
  for (const layer_button& b : buttons) {
    // The strip type runs through every row; a single button type draws just its own row, centred.
    if (inst.ins_type == inst_EFIS_map_mode)
      operate(b, b.strip_x, b.strip_y);
    else if (inst.ins_type == b.single_type)
      operate(b, 0.0f, 0.0f);
  }
}
