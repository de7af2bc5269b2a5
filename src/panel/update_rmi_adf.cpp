// The bearing indicators: ADF dials with a fixed or a heading-slaved card
// and RMIs with one or two needles from the NAV, ADF or GPS receivers, two
// of them with needle-source buttons. Needles swing toward their bearing at
// a limited rate and stand still while their receiver is dead.
#include <algorithm>

#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

// The needles in their fixed order, with the receiver, the failure that
// freezes it and its needle frame (0 single bar, 1 double bar).
enum needle_id { n_gps, n_nav1, n_adf1, n_nav2, n_adf2, needle_kinds };
struct needle_source {
  int receiver, failure, frame;
};
constexpr needle_source needle_sources[needle_kinds] = {
    {navi_gps1, 60, 0}, {navi_nav1, 56, 0}, {navi_adf1, 58, 0}, {navi_nav2, 57, 1}, {navi_adf2, 59, 1}};

constexpr int electric_pilot_gyro = 2;  // attitude sets: AHRS, electric, vacuum, pilot then copilot
constexpr float card_knob_x = -46.0f, card_knob_y = -54.0f;
constexpr float button_x1 = 41.0f, button_x2 = 69.0f, button_y1 = -72.0f, button_y2 = -44.0f;
constexpr float button_draw_x = 55.0f, button_draw_y = -58.0f;
constexpr int rmi_source_nav1 = 0, rmi_source_nav2 = 1, rmi_source_gps = 4;

enum card_kind { card_adf1, card_adf2, card_slaved };

struct rmi_type {
  card_kind card;
  bool needles[needle_kinds];
};

bool in(int t, int lo, int hi) { return t >= lo && t <= hi; }

// The card and needles of type t for side s; false for a type not drawn here.
bool type_of(int t, int s, rmi_type& r)
{
  r = {card_slaved, {}};
  bool* n = r.needles;
  if (t == inst_ins_ADF_conven1_GA) {
    r.card = card_adf1, n[n_adf1] = true;
  } else if (t == inst_ins_ADF_conven2_GA) {
    r.card = card_adf2, n[n_adf2] = true;
  } else if (t == inst_ins_ADF_conven12_GA) {
    r.card = card_adf1, n[n_adf1] = n[n_adf2] = true;
  } else if (in(t, inst_ins_ADF_slaved1_GA, inst_ins_ADF_slaved1_HM)) {
    n[n_adf1] = true;
  } else if (in(t, inst_ins_ADF_slaved2_GA, inst_ins_ADF_slaved2_HM)) {
    n[n_adf2] = true;
  } else if (in(t, inst_ins_ADF_slaved12_GA, inst_ins_ADF_slaved12_HM)) {
    n[n_adf1] = n[n_adf2] = true;
  } else if (in(t, inst_ins_RMI_sel_GA, inst_ins_RMI_sel_HM)) {
    const int src = navi.rmi_selector[s];
    n[n_nav1] = src == rmi_source_nav1, n[n_nav2] = src == rmi_source_nav2, n[n_gps] = src == rmi_source_gps;
  } else if (in(t, inst_ins_RMI_N12_GA, inst_ins_RMI_N12_HM) || t == inst_IOS_rmi) {
    n[n_nav1] = n[n_nav2] = true;
  } else if (in(t, inst_ins_RMI_NADF12_GA, inst_ins_RMI_NADF12_HM)) {
    const bool left_adf = navi.rmi_l_vor_adf[s] != 0, right_adf = navi.rmi_r_vor_adf[s] != 0;
    n[left_adf ? n_adf1 : n_nav1] = n[right_adf ? n_adf2 : n_nav2] = true;
  } else if (in(t, inst_ins_RMI_ADF1VOR2_GA, inst_ins_RMI_ADF1VOR2_HM)) {
    n[n_adf1] = n[n_nav2] = true;
  } else {
    return false;
  }
  return true;
}

bool receiver_dead(const needle_source& src)
{
  return inst.pwr_avio == 0 || (!flt.empty() && flt[0].broken(0, src.failure, 0) != 0);
}

// A source button: a press in its box toggles the selector.
void source_button(float x1, float x2, int& selector)
{
  if (!in_ins_box(x1, button_y1, x2, button_y2)) return;
  mnw.cursor_kind = ins_cursor_button;
  if (mnw.mouse_went_down != 0) selector = selector != 0 ? 0 : 1;
}

}  // namespace

float rmi_needle_step(float angle, float bearing, float dt)
{
  float d = bearing - angle;
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  float a = angle + 2.0f * std::clamp(d, -45.0f, 45.0f) * dt;
  while (a >= 360.0f) a -= 360.0f;
  while (a < 0.0f) a += 360.0f;
  return a;
}

void update_RMI_ADF()
{
  const int t = inst.ins_type, s = navi.instrument_side == 0 ? 0 : 1;
  rmi_type r;
  if (!type_of(t, s, r)) {
    std_ins_bad_type("Bad RMI type!", __LINE__);
    return;
  }
  if (r.card == card_slaved) navi.slaved_cardinal_dir[s] = indi.attitude[electric_pilot_gyro + (1 - s)][0];
  if (t == inst_ins_ADF_conven1_GA || t == inst_ins_ADF_conven12_GA) update_rhe(card_knob_x, card_knob_y, inst_rhe_ADF1_GA);
  if (t == inst_ins_ADF_conven2_GA) update_rhe(card_knob_x, card_knob_y, inst_rhe_ADF2_GA);

  const float card = r.card == card_slaved ? navi.slaved_cardinal_dir[s] : navi.adf_cardinal_dir[s][r.card];
  plot_ins_overlay(0.0f, 0.0f, -card, 0.0f, 1.0f, 0, 1, 0);
  int slot = 0;
  int slots[needle_kinds] = {};
  for (int n = 0; n < needle_kinds; ++n) {
    if (!r.needles[n]) continue;
    slots[n] = slot++;
    const needle_source& src = needle_sources[n];
    if (!receiver_dead(src)) ins_val(slots[n]) = rmi_needle_step(ins_val(slots[n]), navi.dir_degt[src.receiver], xtim.frame_period);
  }
  for (int n = 0; n < needle_kinds; ++n)
    if (r.needles[n])
      plot_ins_overlay(0.0f, 0.0f, ins_val(slots[n]), static_cast<float>(needle_sources[n].frame), 2.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 2);

  if (!in(t, inst_ins_RMI_NADF12_GA, inst_ins_RMI_NADF12_HM)) return;
  source_button(-button_x2, -button_x1, navi.rmi_l_vor_adf[s]);
  source_button(button_x1, button_x2, navi.rmi_r_vor_adf[s]);
  plot_ins_overlay(-button_draw_x, button_draw_y, 0.0f, static_cast<float>(navi.rmi_l_vor_adf[s]), 4.0f, 0, 0, 3);
  plot_ins_overlay(button_draw_x, button_draw_y, 0.0f, static_cast<float>(navi.rmi_r_vor_adf[s] + 2), 4.0f, 0, 0, 3);
}
