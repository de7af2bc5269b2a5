/*
 * Draws the weather conditions panel and applies its edits in the same call. The controls take the
 * envelope's values, convert them to the shown unit where needed and write them back in the stored
 * unit. The sections run in a fixed order on one envelope, so a preset overrules the sliders
 * handled before it. Cloud type changes and mouse clicks arm a file-level flag, which becomes a
 * full regeneration once the button is up. The envelope is limited last, so the next frame starts
 * from consistent values.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "apt/apt_tables.h"
#include "shell/shell_globals.h"
#include "ui/btn_mouse.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/number_text.h"
#include "utl/random_int.h"
#include "utl/translate.h"
#include "weather/wxr_region.h"
#include "weather/wxr_windows.h"

namespace {

constexpr int frame_style = 16;
constexpr float top_reserve = 88.0f;
constexpr int no_fill = 85;
constexpr float m_to_ft = 3.28084f;
constexpr float ft_to_m = 0.3048f;

std::string T(const char* text) { return UTL_translate_string(text, 0); }

// A regeneration waits for the mouse button to come up.
int reset = 0;
// Tells the first call apart, so that old_rain starts from the envelope's own rain and not from
// zero, which would look like a change.
bool old_rain_set = false;
float old_rain = 0.0f;

// Index into the per-planet tables; every planet value other than 1 is treated as Earth.
int planet_index() { return geoid.planet == 1 ? 1 : 0; }

// Falls back to sea level when no airport is selected or the index lies outside the table, so the
// callers need no check of their own.
float airport_elevation_m()
{
  if (stg.current_apt < 0 || stg.current_apt >= static_cast<int>(vec_apt.size())) return 0.0f;
  return vec_apt[static_cast<std::size_t>(stg.current_apt)].elevation_mtr;
}

std::string strength(float v)
{
  // The limits are exclusive: exactly 0.6 still reads "moderate".
  if (v > 0.8f) return T("severe");
  if (v > 0.6f) return T("heavy");
  if (v > 0.4f) return T("moderate");
  if (v > 0.2f) return T("light");
  return T("none");
}

std::string visibility_text(float sm)
{
  std::string s;
  flt_to_str(sm, s, 3, 1, sf_plain);
  // The first limit that the visibility stays under decides: 5 sm is not below 4 but is below 6,
  // so it reads "marginal VFR", and 10 sm already reads "CAVOK".
  const char* cat = sm < 0.15f  ? "sm: cat-III IFR"
                    : sm < 0.35f ? "sm: cat-II IFR"
                    : sm < 1.0f  ? "sm: cat-I IFR"
                    : sm < 4.0f  ? "sm: non-precision IFR"
                    : sm < 6.0f  ? "sm: marginal VFR"
                    : sm < 10.0f ? "sm: VFR"
                                 : "sm: CAVOK";
  return s + " " + T(cat);
}

// Cuts off the fraction, so 7.9 shows as "7".
std::string whole(float v) { return std::to_string(static_cast<int>(v)); }

// Returns whether a cloud type changed.
bool cloud_layers(wxr_envelope_class& e)
{
  bool type_changed = false;
  for (int i = 0; i < wxr_layers; ++i) {
    const float y = 390.0f + 110.0f * static_cast<float>(i);
    // Heights are stored in metres and edited in whole feet. They go through this rounding every
    // frame, edited or not: 3048 m becomes 10000 ft and returns as 3048 m.
    float tops = std::round(e.cloud_tops_msl_m[i] * m_to_ft);
    float base = std::round(e.cloud_base_msl_m[i] * m_to_ft);
    const int tops_changed = BTN_flt_range(95.0f, y + 40.0f, &tops, 5, 0, 0.0f, 50000.0f,
                                           T("cloud tops | (MSL) { The cloud tops (MSL) are how far the tops of "
                                             "the clouds are above Mean Sea Level."),
                                           nullptr);
    BTN_flt_range(95.0f, y, &base, 5, 0, 0.0f, 50000.0f,
                  T("cloud bases | (MSL) { The cloud bases (MSL) are how far the bases of the clouds are above Mean "
                    "Sea Level."),
                  nullptr);
    // Generated weather can hold a fractional type. 2.6 shows as entry 3, while the stored 2.6
    // stays until the user picks from the list.
    int type = static_cast<int>(std::lround(e.cloud_type[i]));
    // The entries are numbered from 0 in the order of the wxr_cloud constants, clear to stratus,
    // so the order of this text must not change.
    if (BTN_textlist(255.0f, y + 40.0f, &type, "",
                     T("clear-thin cirrus-thick cirrus-cumulus scattered-cumulus broken-cumulus overcast-stratus"),
                     '-')) {
      e.cloud_type[i] = static_cast<float>(type);
      // Rain and storms need at least one layer of scattered cumulus or more. With types 2, 1 and
      // 0 the cap is 0 and both drop to zero; with one layer at 3 the cap is 1.
      const float m = *std::max_element(std::begin(e.cloud_type), std::end(e.cloud_type));
      const float cap = m >= 3.0f ? 1.0f : 0.0f;
      e.rain_percent = std::min(e.rain_percent, cap);
      e.thunderstorm_percent = std::min(e.thunderstorm_percent, cap);
      type_changed = true;
    }
    e.cloud_tops_msl_m[i] = tops * ft_to_m;
    e.cloud_base_msl_m[i] = base * ft_to_m;
    // Runs after the new heights are stored, because it is given only the envelope and the layer's
    // index.
    if (tops_changed) wxr_keep_layer_depth(e, i);
  }
  return type_changed;
}

void precipitation(wxr_envelope_class& e)
{
  const int planet = planet_index();
  // The texts are made before the sliders run, so a drag shows in its label one frame later.
  const std::string vis_text = visibility_text(e.visibility_sm), rain_text = strength(e.rain_percent),
                    storm_text = strength(e.thunderstorm_percent), turb_text = strength(e.wind_turbulence_percent);
  // The slider works on the square root, which gives low visibility more travel: on Earth 1 sm
  // sits at 0.1 and 25 sm at 0.5. The last line of this function squares it back.
  float s = std::sqrt(std::max(0.0f, e.visibility_sm / max_vis_ter_sm[planet]));
  BTN_horz_slider(68.0f, 300.0f, 260.0f, no_fill, 0.0f, 1.0f, &s, 1, T("visibility"), vis_text);
  // Storms may not exceed rain, and the slider being moved wins. Pulling rain from 0.6 to 0.3 with
  // storms at 0.5 lowers storms to 0.3; raising storms above rain lifts rain with them.
  if (BTN_horz_slider(68.0f, 260.0f, 260.0f, no_fill, 0.0f, 1.0f, &e.rain_percent, 1, T("precip"), rain_text) &&
      e.thunderstorm_percent > e.rain_percent)
    e.thunderstorm_percent = e.rain_percent;
  if (BTN_horz_slider(68.0f, 220.0f, 260.0f, no_fill, 0.0f, 1.0f, &e.thunderstorm_percent, 1, T("storms"),
                      storm_text) &&
      e.thunderstorm_percent > e.rain_percent)
    e.rain_percent = e.thunderstorm_percent;
  if (BTN_horz_slider(68.0f, 180.0f, 260.0f, no_fill, 0.0f, 1.0f, &e.wind_turbulence_percent, 1, T("turblnc"),
                      turb_text))
    wxr_stir_winds(e);
  e.visibility_sm = s * s * max_vis_ter_sm[planet];
}

void presets(wxr_envelope_class& e)
{
  // In feet, because the presets give the cloud base above the field while the envelope stores it
  // above sea level.
  const float E = airport_elevation_m() * m_to_ft;
  const struct {
    float x;
    const char* label;
    float vis, above_ft;
  } rows[] = {{40.0f, "cat-III", 0.1f, 50.0f},  {84.0f, "cat-II", 0.2f, 100.0f}, {127.0f, "cat-I", 0.5f, 200.0f},
              {171.0f, "n-prec", 3.0f, 400.0f}, {216.0f, "MVFR", 5.0f, 1000.0f}};
  for (const auto& p : rows)
    if (BTN_action(p.x, 340.0f, 50.0f, 0, 1, T(p.label), "-")) {
      e.visibility_sm = p.vis;
      // Overcast in the lowest layer. For a field at 430 ft, cat-I puts its base at 630 ft above
      // sea level, about 192 m. The tops are not set here; wxr_env_limit_env later raises them to
      // at least 2000 ft above the base.
      e.cloud_type[0] = 5.0f;
      e.cloud_base_msl_m[0] = (E + p.above_ft) * ft_to_m;
    }
  if (BTN_action(260.0f, 340.0f, 50.0f, 0, 1, T("VFR"), "-")) e.visibility_sm = 7.0f;
  // Replaces the whole envelope, winds and temperature included, whereas VFR changes the
  // visibility alone.
  if (BTN_action(304.0f, 340.0f, 50.0f, 0, 1, T("CAVOK"), "-")) e = wxr_clear_env(planet_index());
}

void temperature_and_pressure(wxr_envelope_class& e)
{
  const int planet = planet_index();
  // The user edits the temperature at the airport, but the envelope stores the one at sea level.
  const float A = e.temperature_at(airport_elevation_m(), planet);
  const std::string label =
      T("temp at closest airport| { The temperature affects the engine power output and the lift, drag, and "
        "pitching forces of all of the airfoils (including the prop). Warmer temperatures will result in thinner "
        "air and lower engine power output and airfoil forces.");
  if (stg.metric_temp == 0) {
    float F = 1.8f * A + 32.0f;
    const float was = F;
    // Only the difference is carried over, since the profile shifts by the same amount at every
    // height. With 10 C at the airport the field shows 50 F; entering 59 means 15 C and adds 5 to
    // the sea-level value. The comparison with the old number keeps conversion rounding from
    // creeping in.
    if (BTN_flt_range(160.0f, 80.0f, &F, 3, 0, -450.0f, 450.0f, label, nullptr) && F != was)
      e.temperature_sealevel_c += (F - 32.0f) / 1.8f - A;
  } else {
    float C = A;
    const float was = C;
    if (BTN_flt_range(160.0f, 80.0f, &C, 3, 0, -250.0f, 250.0f, label, nullptr) && C != was)
      e.temperature_sealevel_c += C - A;
  }
  const std::string baro =
      T("baro pres at sea level| { This is the barometric pressure that would exist at sea level at your current "
        "location. Lower barometric pressure will result in thinner air and lower engine power output and airfoil "
        "forces.");
  if (stg.metric_press == 1) {
    float mb = e.barometer_sealevel_pa * 0.01f;
    BTN_flt_range(150.0f, 30.0f, &mb, 4, 0, 0.0f, 8000.0f, baro, nullptr);
    e.barometer_sealevel_pa = mb * 100.0f;
  } else {
    // The two factors are reciprocals, so an unedited pressure survives the round trip up to float
    // rounding: 101325 Pa shows as 29.92.
    float inhg = e.barometer_sealevel_pa * 0.00029528743f;
    BTN_flt_range(150.0f, 30.0f, &inhg, 4, 2, 0.0f, 250.0f, baro, nullptr);
    e.barometer_sealevel_pa = inhg * 3386.5308f;
  }
  const char* units = "{ Use these units for ATIS, cockpit display, entering weather, etc.";
  // Each pair of buttons shares one setting with the values 0 and 1. They come after the fields
  // above, so a new unit appears there on the next frame.
  BTN_is_int(230.0f, 90.0f, &stg.metric_temp, 0, T("|-deg F ") + units);
  BTN_is_int(230.0f, 70.0f, &stg.metric_temp, 1, T("|-deg C ") + units);
  BTN_is_int(230.0f, 40.0f, &stg.metric_press, 0, T("|-inch HG ") + units);
  BTN_is_int(230.0f, 20.0f, &stg.metric_press, 1, T("|-millibars ") + units);
}

void wind_layers(wxr_envelope_class& e)
{
  const char* names[] = {"low-altitude wind layer", "mid-altitude wind layer", "high-altitude wind layer"};
  const std::string help =
      "|(feet, MSL) { This is the elevation of the winds aloft above sea level. Zarvex will interpolate smoothly "
      "between low and high winds, and will NOT extrapolate.";
  // The heights are collected in feet for all three layers first, because the ordering step below
  // needs them together.
  float feet[wxr_layers];
  for (int i = 0; i < wxr_layers; ++i) {
    const float y = 170.0f + 230.0f * static_cast<float>(i);
    feet[i] = e.wind_altitude_msl_m[i] * m_to_ft;
    BTN_flt(440.0f, y, &feet[i], 5, 0, 0, UTL_translate_string(std::string(names[i]) + help, 0));
    plot_dir(590.0f, y + 2.0f, &e.wind_direction_degt[i], 1);
    BTN_horz_slider(440.0f, y - 45.0f, 160.0f, no_fill, 0.0f, 100.0f, &e.wind_speed_kt[i], 1, T("wind speed|(kt)"),
                    whole(e.wind_speed_kt[i]));
    BTN_horz_slider(440.0f, y - 75.0f, 160.0f, no_fill, 0.0f, 50.0f, &e.shear_speed_kt[i], 1,
                    T("shear speed|(kt)"), whole(e.shear_speed_kt[i]));
    BTN_horz_slider(440.0f, y - 105.0f, 160.0f, no_fill, 0.0f, 180.0f, &e.shear_direction_degt[i], 1,
                    T("shear direction|(deg)"), whole(e.shear_direction_degt[i]));
    BTN_horz_slider(440.0f, y - 135.0f, 160.0f, no_fill, 0.0f, 9.0f, &e.turbulence[i], 1, T("turbulence"),
                    whole(e.turbulence[i]));
  }
  wxr_order_wind_layers(feet);
  // Back to metres only after the ordering, so that the envelope receives the ordered heights.
  for (int i = 0; i < wxr_layers; ++i) e.wind_altitude_msl_m[i] = feet[i] * ft_to_m;
}

void thermals(wxr_envelope_class& e, float yb)
{
  BTN_flt(770.0f, yb + 640.0f, &e.thermal_altitude, 5, 0, 0,
          T("thermal tops|(ft AGL. RIDGE LIFT will be added to this) { Thermals will taper off around this altitude. "
            "You will see some loss in thermal strength below this altitude, and total dissipation well above it. "
            "This is altitude above GROUND LEVEL."));
  // Stored as a fraction of at most 0.25 but labelled in percent: 0.25 shows as "25".
  BTN_horz_slider(745.0f, yb + 590.0f, 200.0f, no_fill, 0.0f, 0.25f, &e.thermal_percent, 1,
                  T("thermal coverage|% { Thermals will be placed randomly."), whole(100.0f * e.thermal_percent));
  BTN_horz_slider(745.0f, yb + 540.0f, 200.0f, no_fill, 0.0f, 1500.0f, &e.thermal_rate, 1,
                  T("thermal climb-rate|ft/min { Thermals will taper off near their top altitude entered above."),
                  whole(e.thermal_rate));
}

void runway_and_waves(wxr_envelope_class& e, float yb)
{
  // Must come before old_rain is updated, as it needs both the previous and the present rain.
  wxr_runway_follows_rain(e, old_rain);
  old_rain = e.rain_percent;
  const float A = e.temperature_at(airport_elevation_m(), planet_index());
  int friction = e.runway_friction;
  // The codes 0 to 2 stay the same in both lists; only the words depend on the airport's
  // temperature. Code 2 reads "wet" above freezing and "icy" at 0 C or below.
  BTN_textlist(800.0f, yb + 465.0f, &friction,
               T("runway conditions { This will influence your braking and steering abilities on the ground."),
               A > 0.0f ? T("clean and dry-damp-wet") : T("clean and dry-slushy-icy"), '-');
  e.runway_friction = std::clamp(friction, 0, 2);
  // A clean and dry runway offers no choice of patchiness; the stored value is left alone
  // meanwhile.
  if (e.runway_friction != 0) {
    int patchy = e.runway_patchy;
    BTN_textlist(885.0f, yb + 465.0f, &patchy, T("{ This will influence your braking and steering abilities on the ground."),
                 T("uniform-patchy"), '-');
    e.runway_patchy = std::clamp(patchy, 0, 1);
  }
  float wave_ft = e.wave_amplitude * m_to_ft;
  BTN_flt_range(760.0f, yb + 400.0f, &wave_ft, 3, 1, 0.0f, 20.0f,
                T("-wave height|(ft) { This is how high the waves are. Waves will effect any aircraft (floatplane or "
                  "otherwise) that enters the water."),
                nullptr);
  e.wave_amplitude = wave_ft * ft_to_m;
  float dir = static_cast<float>(e.wave_dir);
  BTN_flt_range(760.0f, yb + 350.0f, &dir, 3, 0, 0.0f, 360.0f,
                T("-wave direction|(deg) { This is what direction the waves are traveling in. Waves will effect any "
                  "aircraft (floatplane or otherwise) that enters the water."),
                nullptr);
  // Whole degrees only, with the fraction cut off.
  e.wave_dir = static_cast<std::int32_t>(dir);
  // Length and speed are shown but not edited: wxr_env_limit_env derives them from the wave
  // height.
  BTN_display_number(930.0f, yb + 400.0f, e.wave_length * m_to_ft, 3, 0, T("wave length|(ft)"), 3);
  BTN_display_number(930.0f, yb + 350.0f, e.wave_speed * 1.94384f, 3, 0, T("wave speed|(kt)"), 3);
}

}  // namespace

void wxr_envelope_class::wxr_env_wind()
{
  if (!old_rain_set) {
    old_rain = rain_percent;
    old_rain_set = true;
  }
  const float W = wins.box_dx, H = wins.box_dy;
  const float ya = H - 468.0f, yb = H - 768.0f;
  const float wx2 = 660.0f;
  BTN_subwin(top_reserve, frame_style, 10.0f, 10.0f, 330.0f, 100.0f, "", nullptr, nullptr);
  BTN_subwin(top_reserve, frame_style, 10.0f, 120.0f, 330.0f, 240.0f, "", nullptr, nullptr);
  BTN_subwin(top_reserve, frame_style, 10.0f, 370.0f, 330.0f, -1.0f, "", nullptr, nullptr);
  BTN_subwin(top_reserve, frame_style, 350.0f, 10.0f, 300.0f, -1.0f, "", nullptr, nullptr);
  BTN_subwin(top_reserve, frame_style, wx2, ya + 10.0f, W - 670.0f, 190.0f, "", nullptr, nullptr);
  BTN_subwin(top_reserve, frame_style, wx2, H - 258.0f, W - 670.0f, -1.0f, "", nullptr, nullptr);
  wxr_region_master_reference.wxr_region_plot_map(wx2, 10.0f, W - 10.0f, ya);
  // Only the seed changes here. The regeneration itself comes from the reset step at the end of
  // this method.
  if (BTN_action((W + wx2 - 10.0f) / 2.0f, ya - 15.0f, 0.0f, 0, 1, T("Regenerate Weather Now"), "-"))
    wxr_region_master_reference.wxr_seed = int_rand(0, wxr_seed_max);

  const bool type_changed = cloud_layers(*this);
  precipitation(*this);
  presets(*this);
  temperature_and_pressure(*this);
  wind_layers(*this);
  thermals(*this, yb);
  runway_and_waves(*this, yb);

  // The flag outlives the call, so a drag across many frames leads to one regeneration at its end
  // and not to one per frame.
  if (type_changed || BTN_mouse_clicked()) reset = 1;
  if (!BTN_mouse_down() && reset) {
    reset = 0;
    // Both flags are picked up and then cleared by the display's frame step.
    wxr_region_master_reference.wxr_regen_all = wxr_region_master_reference.wxr_changed = 1;
  }
  wxr_env_limit_env();
}
