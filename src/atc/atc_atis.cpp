/*
 * Builds the spoken airport weather report from the weather at the field and the runway in use,
 * and holds the phrase builders it is made of. respond_ATIS fetches the weather, ATCBuildATIS
 * strings the phrases together in speaking order, and the result goes to the speech output if it
 * is not empty. Each builder appends to the caller's text, so the order of calls is the order of
 * words. The runway comes from the controllers' current flow where there is one, otherwise from
 * wind and runway length.
 */
#include "atc/atc_atis.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "apt/apt_designators.h"
#include "apt/apt_tables.h"
#include "atc/aitc.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_utils.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "utl/geoid.h"
#include "weather/wxr_envelope.h"
#include "weather/wxr_region.h"

namespace {

constexpr float ft_per_mtr = 3.2808399f;
constexpr float inhg_per_pa = 0.00029528743f;
constexpr float hpa_per_inhg = 33.86531f;
constexpr int cloud_layers = 3;
constexpr int letters = 26;
constexpr int letter_base = 11;  // the index of 'A'

const char* const phonetic_digits[10] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "niner"};
const char* const phonetic_letters[26] = {"alpha",  "bravo",   "charlie", "delta",  "echo",    "foxtrot", "golf",
                                          "hotel",  "india",   "juliet",  "kilo",   "leema",   "mike",    "november",
                                          "oscar",  "papa",    "quebec",  "romeo",  "sierra",  "tango",   "uniform",
                                          "victor", "whiskey", "x ray",   "yankee", "zulu"};

// Half away from zero.
long round_away(double v) { return std::lround(v); }

// Nearest multiple of step, ties away from zero: 1249 by 100 gives 1200 and 1250 gives 1300. The
// step must not be zero.
long round_to(long v, long step) { return round_away(static_cast<double>(v) / static_cast<double>(step)) * step; }

}  // namespace

void app_phonetic(std::string* text, char c)
{
  if (c >= '0' && c <= '9') *text += phonetic_digits[c - '0'];
  if (c >= 'A' && c <= 'Z') *text += phonetic_letters[c - 'A'];
}

// Leading zeros are dropped above min_digits places, so 90 with three digits gives " 0 9 0" and
// with none " 9 0"; the last place is kept even for 0. The long long lets the smallest int be
// negated without overflow.
void atc_int_to_str(int n, std::string* text, int min_digits)
{
  long long v = n;
  if (v < 0) {
    *text += "minus";
    v = -v;
  }
  bool started = false;
  long long scale = 1000000000LL;
  for (int place = 9; place >= 0; --place, scale /= 10) {
    const int digit = static_cast<int>((v / scale) % 10);
    if (!started && digit == 0 && place >= min_digits && place > 0) continue;
    started = true;
    if (place < 9) *text += ' ';
    *text += static_cast<char>('0' + digit);
  }
}

// The heading is first brought into 0 to 359, then rounded, and a zero is spoken as 360: 357 by 10
// gives 360, and so does 4. A step of 0 or less leaves it unrounded.
void app_heading_string(std::string* text, int heading, int step, int)
{
  while (heading < 0) heading += 360;
  while (heading > 359) heading -= 360;
  long h = step > 0 ? round_to(heading, step) : heading;
  if (h == 0) h = 360;
  atc_int_to_str(static_cast<int>(h), text, 3);
}

void app_wind_string(std::string* text, int direction, int speed, int variation, int gust)
{
  // Gust is the amount above the steady speed, so the spoken gust is the sum: speed 12 with gust 8
  // says 12, gust 20. A gust of 5 or less is not spoken but still counts towards calm and light.
  const int total = speed + gust;
  if (total < 1) {
    *text += "Wind calm";
    return;
  }
  if (total < 5) {
    *text += "Wind light and variable";
    return;
  }
  if (gust > 15) *text += "Wind shear alert. ";
  *text += "Wind ";
  app_heading_string(text, direction, 10, 0);
  *text += " at ";
  atc_int_to_str(speed, text, 0);
  if (variation > 10) {
    *text += " variable ";
    app_heading_string(text, direction - variation, 10, 0);
    *text += " to ";
    app_heading_string(text, direction + variation, 10, 0);
  }
  if (gust > 5) {
    *text += " gust ";
    atc_int_to_str(total, text, 0);
  }
}

void app_sky_string(std::string* text, wxr_envelope_class* env, float field_elevation_m)
{
  bool any = false;
  for (int i = 0; i < cloud_layers; ++i) any = any || std::lround(env->cloud_type[i]) != 0;
  if (!any) {
    *text += "Sky clear ";
    return;
  }
  *text += "Sky conditions ";
  for (int i = 0; i < cloud_layers; ++i) {
    const long code = std::lround(env->cloud_type[i]);
    if (code == 0) continue;
    // Cloud bases are stored above sea level and reported above the field, with a coarser step the
    // higher they are: a base at 1500 m over a field at 200 m is 4265 ft, reported as 4300.
    const long h = static_cast<long>((env->cloud_base_msl_m[i] - field_elevation_m) * ft_per_mtr);
    if (h > 10000)
      *text += std::to_string(round_to(h, 500));
    else if (h > 1000)
      *text += std::to_string(round_to(h, 100));
    else if (h > 50)
      *text += std::to_string(round_to(h, 50));
    else
      *text += "indefinite";
    *text += code == 4 ? " broken " : code == 5 ? " overcast " : " scattered ";
  }
}

void app_vis_string(std::string* text, float visibility_sm)
{
  // At 0.9 miles or less the report switches to runway visual range in feet: 0.5 miles is 2640 ft,
  // given as 2600.
  if (visibility_sm > 0.9f) {
    *text += "visibility " + std::to_string(round_away(visibility_sm));
    return;
  }
  *text += "R V R " + std::to_string(round_to(round_away(visibility_sm * 5280.0), 100));
}

void app_altimeter_string(std::string* text, float inches_hg)
{
  if (stg.metric_press == 0) {
    *text += "altimeter ";
    atc_int_to_str(static_cast<int>(round_away(inches_hg * 100.0)), text, 0);
  } else {
    *text += "area QNH ";
    atc_int_to_str(static_cast<int>(round_away(inches_hg * hpa_per_inhg)), text, 0);
  }
}

float atc_standard_temperature(int planet, float h)
{
  if (planet == 1) {
    if (h < 5000.0f) return -60.149994f;
    if (h < 40000.0f) return -60.149994f - 0.0020285714f * (h - 5000.0f);
    return -131.15f;
  }
  if (h < 11019.0f) return 15.000006f - 0.006488792f * h;
  if (h < 25100.0f) return -56.499992f;
  if (h < 47350.0f) return -56.499992f + 0.0024269663f * (h - 25100.0f);
  if (h < 53445.0f) return -2.4999938f;
  if (h < 80772.0f) return -2.4999938f - 0.003293446f * (h - 53445.0f);
  return -92.49999f;
}

// Each runway end is scored by its angle to the wind less one degree per 100 m of length, and the
// lowest score wins. With the corrected wind at 200, a 2000 m runway heading 180 scores 0 and
// beats an 800 m one heading 210, which scores 2.
void get_active_rway(const wxr_envelope_class& env, int apt, int* runway, int* end)
{
  *runway = 0;
  *end = 1;
  // In wind of 5 knots or less, or for a bad index, runway 0 and end 1 stand.
  if (env.wind_speed_kt[0] <= 5.0f || apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return;
  const std::vector<vec_rwy_struct>& rwys = vec_apt[static_cast<std::size_t>(apt)].runways;
  auto fold = [](float a) {
    a = std::fmod(std::fabs(a), 360.0f);
    return a > 180.0f ? 360.0f - a : a;
  };
  int best = INT_MAX;
  const float wind = env.wind_direction_degt[0] - magv.value;
  for (std::size_t i = 0; i < rwys.size(); ++i) {
    const float bonus = rwys[i].length_mtr / 100.0f;
    const float a1 = fold(wind - rwys[i].heading) - bonus;
    const float a2 = fold(wind - (rwys[i].heading + 180.0f)) - bonus;
    if (a1 < static_cast<float>(best)) {
      best = static_cast<int>(a1);
      *runway = static_cast<int>(i);
      *end = 1;
    }
    if (a2 < static_cast<float>(best)) {
      best = static_cast<int>(a2);
      *runway = static_cast<int>(i);
      *end = -1;
    }
  }
}

// The runway end the airport's controllers give arrivals in their current
// flow: its first arrival rule, in instrument weather the first such rule
// whose end has an ILS; a flow without arrival rules gives its first rule.
// False when no controllers run the airport or the flow names no runway.
static bool cab_arrival_rway(int apt, int* runway, int* end)
{
  if (gControllerDb == nullptr || apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return false;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  const ATCControllerCab* cab = gControllerDb->FindControllerCab(a.icao);
  if (cab == nullptr) return false;
  const vec_apt_more_atc* flow = nullptr;
  cab->GetCurrentFlow(&flow);
  if (flow == nullptr) return false;
  const bool vfr = ATCUtilsIsVFR(a.icao);
  const vec_runway_use_rule* pick = nullptr;
  // The demands loosen with each pass: an arrival rule, with an ILS unless the weather is visual;
  // then an arrival rule without that condition; then whichever rule comes first. Rules with no
  // runway are passed over throughout.
  for (int pass = 1; pass <= 3 && pick == nullptr; ++pass)
    for (const vec_runway_use_rule& r : flow->runway_rules) {
      if (r.runway == nullptr) continue;
      if (pass <= 2 && (r.flags & rule_arrivals) == 0) continue;
      if (pass == 1 && !vfr && !ATCUtilsRunwayHasILS(a.icao, {r.runway, r.end}, nullptr, nullptr)) continue;
      pick = &r;
      break;
    }
  if (pick == nullptr || a.runways.empty()) return false;
  // The rule holds a pointer but the caller wants an index, so the pointer has to lie in this
  // airport's own runway vector.
  const std::ptrdiff_t i = pick->runway - a.runways.data();
  if (i < 0 || static_cast<std::size_t>(i) >= a.runways.size()) return false;
  *runway = static_cast<int>(i);
  *end = pick->end ? -1 : 1;
  return true;
}

void app_current_rway_string(wxr_envelope_class* env, std::string* text, int apt)
{
  int rwy = 0, end = 1;
  // The report names the runway the controllers use; without them, the
  // runway the wind favours.
  if (!cab_arrival_rway(apt, &rwy, &end)) get_active_rway(*env, apt, &rwy, &end);
  std::string first, second;
  get_rway_strings(apt, rwy, first, second, 1);
  // A designator too short to speak leaves the runway out of the report.
  if (first.size() < 3 || second.size() < 3) return;
  // End +1 lands along the runway's heading, from its first end: the wind
  // blows down that heading, so the first end is the one in use.
  const std::string& used = end == 1 ? first : second;
  *text += "runway " + used.substr(0, 3);
  const char side = used.size() > 4 ? used[4] : 0;
  if (side == 'L') *text += " left";
  if (side == 'R') *text += " right";
  if (side == 'C') *text += " center";
}

std::string ATCBuildATIS(int apt, wxr_envelope_class& env)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return {};
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (a.runways.empty()) return {};
  const float elev = a.elevation_mtr;
  const float std_t = atc_standard_temperature(geoid.planet, elev);
  int t = 0, d = static_cast<int>(env.dewpoi_sealevel_c);
  if (geoid.planet == 0) {
    // The field keeps the sea-level deviation from standard: 20 degrees at sea level and a field
    // at 1000 m give 8.5 + 5, cut to 13. The dew point is shifted by the same drop.
    t = static_cast<int>(std_t + (env.temperature_sealevel_c - 15.0f));
    d = static_cast<int>(env.dewpoi_sealevel_c + std_t - 15.000006f);
  } else if (geoid.planet == 1) {
    t = static_cast<int>(std_t + env.temperature_sealevel_c + 60.0f);
    d = static_cast<int>(env.dewpoi_sealevel_c + std_t + 60.149994f);
  }

  const int hour = std::clamp(static_cast<int>(xtim.local_time_sec / 3600.0f), 0, 24);
  const int k = static_cast<int>(randrat[std::abs(wxr_region_master_reference.wxr_seed) % randrat_size] * letters);
  // The letter moves on by one each local hour from an offset fixed by the weather seed: hour 14
  // with k at 20 gives 45, wrapped to 19, which is I.
  int index = hour + letter_base + k;
  while (index > letter_base + letters - 1) index -= letters;
  while (index < letter_base) index += letters;
  const char letter = static_cast<char>('A' + index - letter_base);
  // The observation time is set back two minutes per index step: index 19 takes 38 minutes off, so
  // 14:20 zulu reports 13 hundred.
  const int obs_hour = static_cast<int>(xtim.zulu_time_sec - 120.0f * static_cast<float>(index)) / 3600;

  std::string s = a.name + " information ";
  app_phonetic(&s, letter);
  s += ". " + std::to_string(obs_hour) + " hundred zulu weather. ";
  app_sky_string(&s, &env, elev);
  app_vis_string(&s, env.visibility_sm);
  s += env.rain_percent > 0.0f ? (t <= 0 ? ", snow. " : ", rain. ") : ". ";
  s += "Temperature ";
  atc_int_to_str(t, &s, 0);
  s += " dewpoint ";
  atc_int_to_str(d, &s, 0);
  s += ". ";
  // Shear speed goes in as the gust; with variation 0 the variable clause stays out.
  app_wind_string(&s, static_cast<int>(env.wind_direction_degt[0]), static_cast<int>(env.wind_speed_kt[0]), 0,
                  static_cast<int>(env.shear_speed_kt[0]));
  s += ", ";
  app_altimeter_string(&s, env.barometer_sealevel_pa * inhg_per_pa);
  s += ". Arriving and departing ";
  app_current_rway_string(&env, &s, apt);
  s += ". Advise on initial contact you have ";
  app_phonetic(&s, letter);
  s += ".";
  return s;
}

void aitc_class::respond_ATIS(int apt_index)
{
  // The request is recorded before the index is checked, so a bad index counts too but says
  // nothing.
  last_atis_apt = apt_index;
  ++atis_requests;
  if (apt_index < 0 || static_cast<std::size_t>(apt_index) >= vec_apt.size()) return;
  wxr_envelope_class env;
  ATCUtilsGetWxrNearApt(vec_apt[static_cast<std::size_t>(apt_index)].icao, env);
  const std::string report = ATCBuildATIS(apt_index, env);
  if (!report.empty()) soun.SPEECH_speakstring(report, 1);
}
