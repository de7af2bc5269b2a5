// The control deflection (floating window 3) and bouncer (window 4) charts
// of the user's aircraft.
#include <array>
#include <cstddef>

#include "fm/flt.h"
#include "ui/btn_number.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "windows/fwin.h"
#include "windows/strip_chart.h"

namespace {

constexpr int panel_style = 18;
constexpr float no_sample = 999.9f;  // never drawn
// Floor for the divisor in boun_win, so a bouncer with a travel limit of 0 does not divide by
// zero.
constexpr float least_limit = 0.01f;

// A ring of samples with c_now as the next slot to fill. Values 0 to 2 of a sample are the yoke's
// pitch, roll and heading, and 3 to 5 the FC_ values in the same order.
struct defl_history {
  std::array<std::array<float, 6>, strip_samples> data{};
  int c_now = 0;
};
struct boun_history {
  int bouncer_sel = 0;
  std::array<std::array<float, 3>, strip_samples> data3{};
  int c_now = 0;
};

defl_history& defl()
{
  static defl_history h;
  return h;
}
boun_history& boun()
{
  static boun_history h;
  return h;
}

}  // namespace

void fwin_class::defl_win(int reset)
{
  defl_history& h = defl();
  // A reset only refills the ring and returns before anything is drawn.
  if (reset) {
    for (auto& s : h.data) s.fill(no_sample);
    h.c_now = 0;
    return;
  }
  BTN_subwin(0.0f, panel_style, 5.0f, 5.0f, wins.box_dx - 10.0f, wins.box_dy - 30.0f, "", nullptr, nullptr);
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  h.data[static_cast<std::size_t>(h.c_now)] = {f.yoke_pitch_ratio, f.yoke_roll_ratio, f.yoke_heading_ratio,
                                                f.FC_ptch,          f.FC_roll,         f.FC_hdng};
  // Moved on before drawing, so the traces receive the index of the oldest sample in a full ring.
  h.c_now = (h.c_now + 1) % strip_samples;
  const struct {
    const char* label;
    int col, yoke_col;
  } rows[] = {{"ptch", 64, 82}, {"roll", 62, 80}, {"hdng", 65, 83}};
  for (int k = 0; k < 3; ++k) {
    strip_row(k, rows[k].label, rows[k].col);
    // The yoke trace is drawn first and wider, so the thin trace of value k + 3 stays visible on
    // top of it.
    strip_trace(k, h.data, k, h.c_now, rows[k].yoke_col, 3.0f, true);
    strip_trace(k, h.data, k + 3, h.c_now, rows[k].col, 1.0f, true);
  }
}

void fwin_class::boun_win(int reset)
{
  boun_history& h = boun();
  if (reset) {
    for (auto& s : h.data3) s.fill(0.0f);
    h.c_now = 0;
    return;
  }
  BTN_int_range(100.0f, 298.0f, &h.bouncer_sel, 2, 0, veh_bouncers - 1,
                UTL_translate_string("bouncer|# { Enter bouncers in Hullwright to have datarefs that bounce in flight. "
                                     "Maps, old instruments, stuff lying around the cockpit, etc."));
  BTN_subwin(0.0f, panel_style, 5.0f, 5.0f, wins.box_dx - 10.0f, wins.box_dy - 80.0f, "", nullptr, nullptr);
  const int b = h.bouncer_sel;
  // The selection comes from an edit field, so its range is tested before it indexes the vehicle's
  // arrays.
  if (!flt.empty() && !veh.empty() && b >= 0 && b < veh_bouncers && veh[0].acf_bouncer_exists[b]) {
    const flt_class& f = flt[0];
    const float limit = veh[0].acf_bouncer_pos_limit[b] > least_limit ? veh[0].acf_bouncer_pos_limit[b] : least_limit;
    const float now[3] = {f.bouncer_x[b], f.bouncer_y[b], f.bouncer_z[b]};
    const struct {
      const char* label;
      int col;
    } rows[] = {{"x", 69}, {"y", 74}, {"z", 71}};
    for (int k = 0; k < 3; ++k) {
      // Dividing by the limit puts full travel at 1 whatever the bouncer's size: a position of
      // 0.025 with a limit of 0.05 is stored as 0.5.
      h.data3[static_cast<std::size_t>(h.c_now)][static_cast<std::size_t>(k)] = now[k] / limit;
      strip_row(k, rows[k].label, rows[k].col);
      strip_trace(k, h.data3, k, h.c_now, rows[k].col, 2.0f, false);
    }
  }
  h.c_now = (h.c_now + 1) % strip_samples;
}
