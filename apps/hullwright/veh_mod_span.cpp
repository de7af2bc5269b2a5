// The element editor: one column per rib with its leading- and
// trailing-edge offsets, the derived chords and areas of a wing, and the
// incidence, chord and Mach number of a propeller blade's elements.
#include <algorithm>
#include <cmath>
#include <string>

#include "hwr_blade_mach.h"
#include "hwr_edit_fields.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int last_blade = 7;
constexpr float min_chord_ratio = 0.01f;
constexpr float deg_per_rad = 57.295776f;

// The test condition of the blades' Mach numbers, kept while the editor runs.
float kts_thru_prop_test = 200.0f;
float rpm_of_prop_test = 2000.0f;
float alt_of_prop_test_ft = 20000.0f;

std::string column_label(const char* text, int k) { return UTL_translate_string(label_part(text, k == 0, 0)); }

float mac_of(float a, float b) { return a + b > 0.0f ? 2.0f / 3.0f * (a + b - a * b / (a + b)) : 0.0f; }

}  // namespace

void veh_class::mod_span(float x, float y, int w)
{
  if (w < 0 || w >= static_cast<int>(wing.size())) return;
  veh_wing_class& r = wing[w];
  const bool blade = w <= last_blade;
  if (blade)
    HWR_bool(x + 520, y - 100, &acf_use_manual_prop_inc,
             "|check here to set prop element incidence manually{If you check this box, then you will set the "
             "incidence of each prop manually.");
  HWR_flt(920, y, &kts_thru_prop_test, 3, 0, 0, "test speed through disc|(kt)");
  HWR_flt(910, y - 50, &rpm_of_prop_test, 4, 0, 0, "test speed of prop|(rpm)");
  HWR_flt(900, y - 100, &alt_of_prop_test_ft, 5, 0, 0, "test alt of airplane|(ft)");
  if (r.els < 0) return;
  const int els = std::min(r.els, wing_els);
  for (int k = 0; k <= els; ++k) {
    const float cx = x + 46.0f * static_cast<float>(k);
    float& ratio = r.c_rat_for_RIB[k];
    float& offset = r.c_off_for_RIB[k];
    float le = 0.25f + (offset - 0.25f) * ratio;
    float te = (0.75f + offset) * ratio - 0.75f;
    int edited = HWR_flt(cx, y, &le, 3, 2, 1, label_part("-L.E. offset|", k == 0, 0));
    // An edit of one edge moves the other, so that the chord keeps at
    // least a hundredth of its length.
    te = std::max(te, le - 1.0f + min_chord_ratio);
    edited |= HWR_flt(cx, y - 50, &te, 3, 2, 1, label_part("-T.E. offset|", k == 0, 0));
    le = std::min(le, te + 1.0f - min_chord_ratio);
    if (edited) {
      ratio = te + 1.0f - le;
      offset = (0.75f * le + 0.25f * te) / ratio;
    }
    const bool has_element = k < els;
    const float a = r.chord_for_RIB[k];
    const float b = has_element ? r.chord_for_RIB[k + 1] : 0.0f;
    if (!blade) {
      HWR_flt_range(cx, y - 100, &ratio, 3, 2, 0.001f, 9.999f, label_part("-chord ratio|", k == 0, 0));
      HWR_flt(cx, y - 150, &offset, 3, 2, 1, label_part("-chord offset|", k == 0, 0));
      BTN_display_number(cx, y - 200, a, 3, 2, column_label("-rib chord|", k), 0);
      if (!has_element) continue;
      BTN_display_number(cx + 20, y - 250, mac_of(a, b), 3, 2, column_label("-elem MAC|", k), 0);
      const float area = 0.5f * (a + b) * r.semilen_SEG * std::cos(r.sweep_design / deg_per_rad) /
                         static_cast<float>(std::max(els, 1));
      BTN_display_number(cx + 20, y - 300, area, 3, 1, column_label("-element S|", k), 0);
    } else if (has_element) {
      const float mach = HWR_element_mach(r, k, kts_thru_prop_test, rpm_of_prop_test, alt_of_prop_test_ft,
                                          geoid.planet);
      HWR_flt(cx + 20, y - 100, &r.incidence[k], 3, 1, 1, label_part("-incidence|", k == 0, 0));
      BTN_display_number(cx + 20, y - 140, 12.0f * mac_of(a, b), 3, 1, column_label("-chord|", k), 0);
      BTN_display_number(cx + 20, y - 160, mach, 3, 2, column_label("-Mach|", k), 0);
    }
  }
}
