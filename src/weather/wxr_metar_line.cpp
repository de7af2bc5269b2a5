/*
 * Turns one station report into an envelope's wind, visibility, weather, clouds, pressure and
 * temperature. The line is cut into words, and a single pass tries the group forms on each word in
 * turn. Earlier words shape later ones: wind shear needs the steady speed, metric visibility the
 * place of the wind group, cloud tops the storm level. Wind is gathered in running values and
 * spread over the layers after the pass. Rain, storm, runway and cloud fields are reset first,
 * whereas visibility, pressure, temperature and dew point keep their earlier values when the
 * report gives none.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell_globals.h"
#include "weather/wxr_envelope.h"
#include "weather/wxr_random.h"

namespace {

constexpr std::size_t max_words = 40;
constexpr std::size_t max_word_chars = 499;
// Reports run to a few hundred characters; past this a line is noise.
constexpr std::size_t max_line_chars = 4096;
// Each bad group is logged once, and only so many of them, as the same
// station lines are read again for every grid cell.
constexpr std::size_t max_logged_groups = 256;

constexpr float ft_to_m = 0.3048f;
constexpr float m_to_ft = 3.28084f;
constexpr float mps_to_kt = 1.9438444f;
constexpr float pa_per_inhg = 3386.5308f;
constexpr float inhg_per_hpa = 0.029528743f;
constexpr float m_to_sm = 0.0006213712f;
constexpr float unknown_base_m = 9144.0f;  // 30 000 ft
constexpr float metric_visibility_max_sm = 20.0f;

constexpr unsigned char blank_ca = 0xCA;

bool separator(char c) { return c == ' ' || static_cast<unsigned char>(c) == blank_ca; }
bool numeric(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// A digit's value; the signs count as 1 and -1, anything else as 0.
float d(char c)
{
  if (digit(c)) return static_cast<float>(c - '0');
  if (c == '+') return 1.0f;
  if (c == '-') return -1.0f;
  return 0.0f;
}

bool ends_with(std::string_view w, std::string_view tail)
{
  return w.size() >= tail.size() && w.substr(w.size() - tail.size()) == tail;
}

void log_bad_group(std::string_view word, const char* why)
{
  // The transparent comparator lets the lookup take a string_view without building a string first.
  static std::set<std::string, std::less<>> logged;
  if (logged.size() >= max_logged_groups || logged.count(word)) return;
  logged.emplace(word);
  xer_write("WARNING: weather report group \"" + std::string(word) + "\" skipped: " + why + ".\n");
}

// The words are views into the caller's line, which must outlive them unchanged. Runs of
// separators give no empty word, so a word's first character can be read without a check.
std::vector<std::string_view> cut_words(std::string_view line)
{
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size() && words.size() < max_words) {
    while (at < line.size() && separator(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !separator(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, std::min(at - start, max_word_chars)));
  }
  return words;
}

struct weather_kind {
  std::string_view code;
  float rain, storm;
  std::int32_t friction, patchy;
};
// The order matters: the reader keeps the largest rain and storm of all matches, but the friction
// and patchiness of the last. "TSRA" right after the visibility matches RA, then TS, and ends with
// rain 1.0, storm 1.0, friction 2 and patchy 0.
constexpr weather_kind weather_kinds[] = {
    {"DZ", 0.4f, 0.0f, 1, 1}, {"RA", 0.6f, 0.1f, 1, 1}, {"SG", 0.8f, 0.2f, 1, 0}, {"SN", 1.0f, 0.4f, 1, 0},
    {"GS", 0.4f, 0.6f, 2, 1}, {"GR", 0.6f, 1.0f, 2, 1}, {"SQ", 0.8f, 1.0f, 2, 0}, {"TS", 1.0f, 1.0f, 2, 0},
};

struct cloud_cover {
  std::string_view code;
  float type;
};
constexpr cloud_cover cloud_covers[] = {{"FEW", 3.0f}, {"SCT", 3.0f}, {"BKN", 4.0f}, {"OVC", 5.0f}};

// Character j of a word, or the end as 0.
char at(std::string_view w, std::size_t j) { return j < w.size() ? w[j] : '\0'; }

// Wind direction of a KT or MPS word, magnetic variation added.
float wind_direction(std::string_view w)
{
  // Reads three characters unchecked, so wind_group_ok has to pass first. "250" gives 200 + 50 +
  // 0, while "VRB" draws a new direction at each reading.
  const float dir = w.substr(0, 3) == "VRB" ? 360.0f * wxr_uniform() : 100.0f * d(w[0]) + 10.0f * d(w[1]) + d(w[2]);
  return wxr_wrap_360(dir + magv.value);
}

bool stop_char(char c) { return c == 'K' || c == 'T' || c == '\0'; }

// Up to three gust digits from position j, until "K", "T" or the end.
float gust_digits(std::string_view w, std::size_t j)
{
  // For "25015G25KT" and j = 6 this starts at 2, the loop makes it 25, and the "K" ends it.
  float g = d(at(w, j));
  for (std::size_t k = j + 1; k <= j + 2 && !stop_char(at(w, k)); ++k) g = 10.0f * g + d(at(w, k));
  return g;
}

// Digits, or "VRB", where a wind group holds its direction, then two speed
// digits.
bool wind_group_ok(std::string_view w)
{
  // The length test also covers the fixed positions 0 to 4 that the callers read afterwards.
  if (w.size() < 5) return false;
  const bool dir_ok = w.substr(0, 3) == "VRB" || (digit(w[0]) && digit(w[1]) && digit(w[2]));
  return dir_ok && digit(w[3]) && digit(w[4]);
}

// "M" before two digits makes them negative; false when the part is not
// that form.
bool temperature_part(std::string_view p, float& out)
{
  // "M05" gives -5 and "18" gives 18. A lone digit fails, which keeps "1/2SM" from being taken for
  // a temperature pair.
  const bool minus = !p.empty() && p[0] == 'M';
  if (minus) p.remove_prefix(1);
  if (p.size() != 2 || !digit(p[0]) || !digit(p[1])) return false;
  out = (10.0f * d(p[0]) + d(p[1])) * (minus ? -1.0f : 1.0f);
  return true;
}

}  // namespace

void wxr_envelope_class::wxr_env_load_METAR_line(float station_elevation_m, std::string line)
{
  if (line.size() > max_line_chars) {
    // The opening characters stand for the whole report, so the set of logged groups never holds
    // an overlong line.
    log_bad_group(std::string_view(line).substr(0, 16), "the report is too long, the rest of it is not read");
    // Must come before the cutting, as changing the string later could leave the words pointing at
    // freed or altered text.
    line.resize(max_line_chars);
  }
  // A NaN or infinite elevation would otherwise spread into the cloud heights and the sea-level
  // temperature.
  if (!std::isfinite(station_elevation_m)) station_elevation_m = 0.0f;
  const std::vector<std::string_view> words = cut_words(line);

  rain_percent = thunderstorm_percent = 0.0f;
  runway_friction = runway_patchy = 0;
  for (int i = 0; i < wxr_layers; ++i) {
    cloud_type[i] = 0.0f;
    cloud_base_msl_m[i] = cloud_tops_msl_m[i] = unknown_base_m;
  }

  // Direction in degrees, steady speed in knots, and the gust's excess over that speed. They start
  // at zero, so a report without a wind group gives calm air.
  float D = 0.0f, V = 0.0f, G = 0.0f;
  // Positions of the last wind and visibility words. The start value is so low that "the word
  // after it" matches no index until one is found.
  long wind_word = -999, vis_word = -999;
  int layers = 0;
  for (std::size_t wi = 0; wi < words.size(); ++wi) {
    const std::string_view w = words[wi];
    const std::size_t n = w.size();
    const long here = static_cast<long>(wi);

    const bool shear = n > 5 && w[0] == 'W' && w[1] == 'S' && w[5] == '/';
    if (shear) {
      if (n >= 10) {
        // "WS020/24045KT" holds its speed from position 9, so after a steady wind of 15 this gives
        // 45 - 15 = 30. The steady wind must therefore have been read already.
        G = gust_digits(w, 9) - V;
        wind_word = here;
      } else {
        log_bad_group(w, "a wind shear group without its wind");
      }
    } else if (ends_with(w, "KT") && n != 8) {
      if (!wind_group_ok(w)) {
        log_bad_group(w, "the wind is not three digits or VRB and a speed");
      } else {
        D = wind_direction(w);
        // "25015G25KT" goes from 1 to 15 and stops at the "G"; a third speed digit is taken only
        // if neither "G" nor a stop follows the second.
        V = d(w[3]);
        if (!stop_char(at(w, 4)) && at(w, 4) != 'G') {
          V = 10.0f * V + d(w[4]);
          if (!stop_char(at(w, 5)) && at(w, 5) != 'G') V = 10.0f * V + d(w[5]);
        }
        for (std::size_t j = 0; j < n; ++j)
          if (w[j] == 'G') G = gust_digits(w, j + 1) - V;
        wind_word = here;
      }
    }
    if (ends_with(w, "MPS")) {
      if (!wind_group_ok(w)) {
        log_bad_group(w, "the wind is not three digits or VRB and a speed");
      } else {
        D = wind_direction(w);
        V = (10.0f * d(w[3]) + d(w[4])) * mps_to_kt;
      }
    }
    if (ends_with(w, "SM")) {
      if (n < 3) {
        log_bad_group(w, "a visibility without a number");
      } else if (at(w, 1) == '/') {
        // Catches a zero as well as a character that is no digit, since d gives 0 for both, and so
        // guards the division below.
        if (d(at(w, 2)) == 0.0f) {
          log_bad_group(w, "a visibility fraction over zero");
        } else {
          visibility_sm = d(w[0]) / d(w[2]);
          vis_word = here;
        }
      } else {
        // The digits are counted back from "SM": "3SM" gives 3, "10SM" gives 0 + 10.
        float v = d(w[n - 3]);
        if (n > 3) v += 10.0f * d(w[n - 4]);
        visibility_sm = v;
        vis_word = here;
      }
    }
    if (w == "9999") {
      visibility_sm = metric_visibility_max_sm;
      vis_word = here;
    }
    // A short number counts as metres only directly after the wind, where "4000" becomes about
    // 2.49 miles. Elsewhere in the report it could mean something else.
    if (here == wind_word + 1 && n <= 4 && std::all_of(w.begin(), w.end(), numeric)) {
      if (w == "9999") {
        visibility_sm = metric_visibility_max_sm;
      } else {
        float metres = 0.0f;
        for (char c : w) metres = 10.0f * metres + d(c);
        visibility_sm = metres * m_to_sm;
      }
      vis_word = here;
    }
    for (const weather_kind& k : weather_kinds) {
      const bool exact = w == k.code || (n == 3 && (w[0] == '-' || w[0] == '+') && w.substr(1) == k.code);
      // Right after the visibility a code may sit anywhere in the word, so "FZRA" counts as RA. In
      // other places only the bare code, or one with a sign, is taken.
      const bool after_visibility = here == vis_word + 1 && w.find(k.code) != std::string_view::npos;
      if (!exact && !after_visibility) continue;
      rain_percent = std::max(rain_percent, k.rain);
      thunderstorm_percent = std::max(thunderstorm_percent, k.storm);
      runway_friction = k.friction;
      runway_patchy = k.patchy;
    }
    // A rejected group does not advance the layer count, so the next good one fills the same slot.
    // Groups beyond wxr_layers are ignored.
    if (layers < wxr_layers && (n == 6 || (n == 8 && ends_with(w, "CB")))) {
      const auto cover = std::find_if(std::begin(cloud_covers), std::end(cloud_covers),
                                      [&](const cloud_cover& c) { return w.substr(0, 3) == c.code; });
      if (cover != std::end(cloud_covers)) {
        if (!digit(w[3]) || !digit(w[4]) || !digit(w[5])) {
          // Automatic stations report "///" for a height they cannot tell.
          log_bad_group(w, "the cloud height is not three digits");
        } else {
          float type = cover->type;
          const float h_ft = 10000.0f * d(w[3]) + 1000.0f * d(w[4]) + 100.0f * d(w[5]);
          float& base = cloud_base_msl_m[layers];
          // "BKN025" is 2500 ft, so 762 m plus the station's elevation. The slot still holds
          // unknown_base_m, which caps the result.
          base = std::min(base, h_ft * ft_to_m + station_elevation_m);
          if (base > 5000.0f && type == wxr_cloud_cumulus_scattered) {
            type = wxr_cloud_thick_cirrus;
            cloud_tops_msl_m[layers] = base + 2000.0f * ft_to_m;
          } else {
            // Uses the storm level of the words read so far: rain alone (0.1) puts the top 4000 ft
            // above the base, a thunderstorm (1.0) 22000 ft.
            cloud_tops_msl_m[layers] = base + (2000.0f + 20000.0f * thunderstorm_percent) * ft_to_m;
          }
          cloud_type[layers] = type;
          ++layers;
        }
      }
    }
    // "A2992" is 29.92 inches of mercury, about 101325 Pa.
    if (n == 5 && w[0] == 'A' && std::all_of(w.begin() + 1, w.end(), numeric))
      barometer_sealevel_pa = (10.0f * d(w[1]) + d(w[2]) + 0.1f * d(w[3]) + 0.01f * d(w[4])) * pa_per_inhg;
    // "Q1013" is in hectopascals and goes through inches to about 101300 Pa.
    if (n == 5 && w[0] == 'Q' && std::all_of(w.begin() + 1, w.end(), numeric))
      barometer_sealevel_pa =
          (1000.0f * d(w[1]) + 100.0f * d(w[2]) + 10.0f * d(w[3]) + d(w[4])) * inhg_per_hpa * pa_per_inhg;
    if (const std::size_t slash = w.find('/'); slash != std::string_view::npos && n >= 5 && n <= 7) {
      float t = 0.0f, dd = 0.0f;
      if (temperature_part(w.substr(0, slash), t) && temperature_part(w.substr(slash + 1), dd)) {
        // Brings the reading down to sea level at 2 degrees per 1000 ft: 18 at a 500 m station
        // becomes about 21.3. The dew point is stored as reported, and neither is stored unless
        // both parts parse.
        temperature_sealevel_c = t + 2.0f * (station_elevation_m * m_to_ft) / 1000.0f;
        dewpoi_sealevel_c = dd;
      }
    }
    // Remarks follow, and their words could be mistaken for weather groups.
    if (w == "RMK") break;
  }

  // Runs after the pass because the temperature group comes later than the visibility. "10SM" with
  // 18/12 at sea level becomes 16 miles; a drier air mass sees further.
  if (visibility_sm >= 9.9f && visibility_sm <= 10.1f) visibility_sm += temperature_sealevel_c - dewpoi_sealevel_c;
  constexpr float speed_of[wxr_layers] = {1.0f, 1.5f, 2.0f}, gust_of[wxr_layers] = {1.0f, 0.75f, 0.5f},
                  shear_dir_of[wxr_layers] = {2.0f, 1.5f, 1.0f};
  // With V = 15 and G = 10 the speeds are 15, 22.5 and 30, the shear speeds 10, 7.5 and 5, and the
  // turbulence 2.5 throughout. Each layer draws its own direction within 30 degrees of D.
  for (int i = 0; i < wxr_layers; ++i) {
    wind_direction_degt[i] = D + 60.0f * wxr_uniform() - 30.0f;
    wind_speed_kt[i] = speed_of[i] * V;
    shear_speed_kt[i] = gust_of[i] * G;
    shear_direction_degt[i] = shear_dir_of[i] * G;
    turbulence[i] = 0.25f * G;
  }
}
