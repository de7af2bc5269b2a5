// The Systems window's tabs for gauge limits and arc colours, bouncers and
// sliders.
#include <algorithm>
#include <iterator>
#include <string>

#include "hwr_compound_widgets.h"
#include "hwr_edit_fields.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_window.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int section = 16;
constexpr int limits_1 = 6, limits_2 = 7, bouncers = 8, sliders = 9, arc_colors = 10;
constexpr int generators_max = 8;
constexpr int open_dialog = 998, dataref_files = 22;

struct gauge {
  float veh_class::* red_lo;
  float veh_class::* green_lo;
  float veh_class::* green_hi;
  float veh_class::* red_hi;
  int veh_class::* yel_lo;
  int veh_class::* yel_hi;
};
#define GAUGE(n)                                                                                          \
  gauge { &veh_class::acf_red_lo_##n, &veh_class::acf_green_lo_##n, &veh_class::acf_green_hi_##n,         \
          &veh_class::acf_red_hi_##n, &veh_class::acf_yel_lo_##n, &veh_class::acf_yel_hi_##n }

// One gauge row: the arc, an optional unit switch and an optional maximum
// or nominal value left of the arc.
struct gauge_row {
  float y;
  gauge g;
  const char* left;
  const char* units;
  int digits, decimals;
  int veh_class::* unit_switch;
  const char* switch_1;
  const char* switch_0;
  float extra_x;
  const char* extra_label;
  float veh_class::* extra;
  int extra_digits, extra_decimals;
  float extra_hi;
};

const gauge_row kLimits1[] = {
    {660, GAUGE(N1), "N1", "(%)", 3, 0, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
    {612, GAUGE(N2), "N2", "(%)", 3, 0, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
    {564, GAUGE(EPR), "EPR", "(ratio to ambient pressure)", 3, 2, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
    {516, GAUGE(FF), "fuel flow ", "(pounds per hours in turbines, gallons per hour in recips)", 5, 0, nullptr,
     "", "", 0, nullptr, nullptr, 0, 0, 0},
    {420, GAUGE(TRQ), "", "(percent or ft-lb)", 5, 0, &veh_class::acf_TRQ_is_pcnt, "torque|percent", "torque|ft-lb",
     0, nullptr, nullptr, 0, 0, 0},
    {372, GAUGE(pwr), "", "(percent or horsepower)", 5, 0, &veh_class::acf_pwr_is_pcnt, "power|percent",
     "power|horsepower", 0, nullptr, nullptr, 0, 0, 0},
    {276, GAUGE(MP), "", "(inches)", 5, 2, nullptr, "", "", 150,
     "max MP|(max throttle, redline RPM, sea level ISA)", &veh_class::acf_max_MP_limit, 5, 2, 999.99f},
    {228, GAUGE(ITT), "", "(degrees C or F)", 4, 0, &veh_class::acf_ITT_is_C, "|degrees C", "|degrees F", 160,
     "max ITT or TIT based on engine type", &veh_class::acf_max_ITT, 4, 0, 9999},
    {180, GAUGE(EGT), "", "(degrees C or F)", 4, 0, &veh_class::acf_EGT_is_C, "|degrees C", "|degrees F", 160,
     "max EGT", &veh_class::acf_max_EGT, 4, 0, 9999},
    {132, GAUGE(CHT), "", "(degrees C or F)", 4, 0, &veh_class::acf_CHT_is_C, "|degrees C", "|degrees F", 160,
     "max CHT", &veh_class::acf_max_CHT, 4, 0, 9999},
};

const gauge_row kLimits2[] = {
    {660, GAUGE(oilT), "", "(degrees C or F)", 3, 0, &veh_class::acf_oilT_is_C, "|degrees C", "|degrees F", 170,
     "max oil temp", &veh_class::acf_max_oilT, 3, 0, 999},
    {612, GAUGE(oilP), "", "(any units)", 3, 0, nullptr, "", "", 170, "nominal oil pressure|(any units)",
     &veh_class::acf_nom_oilP, 3, 0, 999},
    {564, GAUGE(fuelP), "", "(any units)", 4, 1, nullptr, "", "", 160, "nominal fuel pressure|(any units)",
     &veh_class::acf_nom_fuelP, 4, 1, 999.9f},
    {468, GAUGE(bat_volt), "", "(volts)", 3, 1, nullptr, "", "", 170, "nominal battery voltage|(volts)",
     &veh_class::acf_nom_bat_volt, 3, 1, 99.9f},
    {420, GAUGE(bat_amp), "", "(amps)", 3, 0, nullptr, "", "", 170, "max battery amperage|(amps)",
     &veh_class::acf_max_bat_amp, 3, 0, 999},
    {372, GAUGE(gen_volt), "", "(volts)", 3, 1, nullptr, "", "", 170, "nominal generator voltage|(volts)",
     &veh_class::acf_nom_gen_volt, 3, 1, 99.9f},
    {324, GAUGE(gen_amp), "", "(amps)", 3, 0, nullptr, "", "", 170, "max generator amperage|(amps)",
     &veh_class::acf_max_gen_amp0, 3, 0, 999},
    {228, GAUGE(xmsn_P), "", "(any units)", 4, 1, nullptr, "", "", 180, "nominal xmsn pressure|(any units)",
     &veh_class::acf_max_xmsn_P, 4, 1, 999.9f},
    {180, GAUGE(xmsn_T), "", "(any units)", 4, 1, nullptr, "", "", 180, "nominal xmsn temperature|(any units)",
     &veh_class::acf_max_xmsn_T, 4, 1, 999.9f},
    {84, GAUGE(vac), "", "(any units)", 3, 1, nullptr, "", "", 180, "max instrument suction|(any units)",
     &veh_class::acf_max_vac, 3, 1, 99.9f},
    {36, GAUGE(N1_apu), "", "(any units)", 3, 0, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
};

void gauge_rows(veh_class& d, const gauge_row* rows, int n)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1,
             UTL_translate_string("REDLINE   YELLOW   GREEN-ARC-RANGE   YELLOW   REDLINE"), nullptr, nullptr);
  for (int i = 0; i < n; ++i) {
    const gauge_row& r = rows[i];
    if (r.extra) HWR_flt_range(r.extra_x, r.y, &(d.*r.extra), r.extra_digits, r.extra_decimals, 1, r.extra_hi, r.extra_label);
    enter_arc(160, r.y, &(d.*r.g.red_lo), &(d.*r.g.green_lo), &(d.*r.g.green_hi), &(d.*r.g.red_hi),
              &(d.*r.g.yel_lo), &(d.*r.g.yel_hi), r.digits, r.decimals, r.left, std::string("|") + r.units,
              r.unit_switch ? &(d.*r.unit_switch) : nullptr, r.switch_1, r.switch_0);
  }
}

void limits_2_extras(veh_class& d)
{
  BTN_display_number(180, 36, 100.0f, 3, 0, UTL_translate_string("APU N1"), 0);
  HWR_flt_range(840, 564, &d.acf_elec_fuelP, 3, 0, 1, 999, "electric fuel pump press|");
  HWR_flt_range(890, 564, &d.acf_warn_fuelP, 3, 0, 1, 999, "|low fuel press warning");
  const int generators = std::clamp(d.acf_num_generators, 0, generators_max);
  if (generators < 1) return;
  OGL_string(52, 835, 354, "max output each generator", 0.0f, charset_prop, just_center);
  for (int g = 0; g < generators; ++g)
    HWR_flt_range(760.0f + 50.0f * static_cast<float>(g % 4), 324.0f - 50.0f * static_cast<float>(g / 4),
                  &d.acf_max_gen_amp_per_gen[g], 3, 0, 1, 999, "|(amps)");
}

void arc_colors_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  const struct {
    float y;
    float* rgb;
    const char* label;
  } rows[] = {{615, d.acf_rgb_green_arc, "green-arc color"},
              {565, d.acf_rgb_yellow_arc, "yellow-arc color"},
              {515, d.acf_rgb_red_arc, "red-line color"}};
  for (const auto& r : rows) {
    HWR_flt_range(400, r.y, &r.rgb[0], 3, 2, 0, 1, r.label);
    HWR_flt_range(450, r.y, &r.rgb[1], 3, 2, 0, 1, "");
    HWR_flt_range(500, r.y, &r.rgb[2], 3, 2, 0, 1, "|-(red, green, blue)");
  }
}

void bouncers_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  for (int i = 0; i < veh_bouncers; ++i) {
    const float y = 680.0f - 50.0f * static_cast<float>(i);
    HWR_bool(80, y, &d.acf_bouncer_exists[i], "has this bouncer|");
    HWR_bool(95, y, &d.acf_bouncer_can_float[i], "|bouncer can float freely");
    HWR_flt(265, y, &d.acf_bouncer_rotor_acc[i], 4, 2, 0, "redline rotor acceleration|(G)");
    // Typed longitudinal, lateral, vertical; stored lateral, vertical,
    // longitudinal.
    HWR_flt(445, y, &d.acf_bouncer_spring_k[i][2], 4, 0, 0, "spring k per unit mass lon, lat, vert|");
    HWR_flt(505, y, &d.acf_bouncer_spring_k[i][0], 4, 0, 0, "");
    HWR_flt(565, y, &d.acf_bouncer_spring_k[i][1], 4, 0, 0, "");
    HWR_flt(735, y, &d.acf_bouncer_damp_k[i][2], 3, 1, 0, "damp k per unit mass lon, lat, vert|");
    HWR_flt(785, y, &d.acf_bouncer_damp_k[i][0], 3, 1, 0, "");
    HWR_flt(835, y, &d.acf_bouncer_damp_k[i][1], 3, 1, 0, "");
    HWR_flt(960, y, &d.acf_bouncer_pos_limit[i], 4, 2, 0, "max travel");
  }
}

void sliders_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, 495, -1, "", &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, -1, -1, -1, "", nullptr, nullptr);
  // A design read with fewer sliders shows only those it has.
  const int n = std::min(static_cast<int>(d.slid.size()), veh_slids);
  for (int i = 0; i < n; ++i) {
    const float x = 105.0f + 505.0f * static_cast<float>(i / 12);
    const float y = 675.0f - 50.0f * static_cast<float>(i % 12);
    veh_slid_class& s = d.slid[i];
    const std::string time_label =
        UTL_translate_string("#") + std::to_string(i + 1) + UTL_translate_string(" time|(sec)");
    float time = s.slider_time;
    if (BTN_flt(x - 30, y, &time, 3, 1, 0, time_label)) s.slider_time = time, HWR_mark_changed();
    HWR_flt(x + 50, y, &s.slider_power, 2, 1, 0, "|(power)");
    HWR_bool(x + 137, y + 20, &s.slider_has_dataref, "|dataref");
    std::string folder;
    std::string name = s.dataref_str;
    if (BTN_select_file_stl(x + 155, y, open_dialog, dataref_files, name, folder, 150, "", 225)) {
      s.dataref_str = name;
      HWR_mark_changed();
    }
  }
}

}  // namespace

void HWR_systems_screen(veh_class& design, int tab)
{
  switch (tab) {
    case limits_1: gauge_rows(design, kLimits1, static_cast<int>(std::size(kLimits1))); break;
    case limits_2:
      gauge_rows(design, kLimits2, static_cast<int>(std::size(kLimits2)));
      limits_2_extras(design);
      break;
    case bouncers: bouncers_tab(design); break;
    case sliders: sliders_tab(design); break;
    case arc_colors: arc_colors_tab(design); break;
    default: break;
  }
}
