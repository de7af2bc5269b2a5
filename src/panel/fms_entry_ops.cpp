/*
 * Builds, repairs and looks up the text and position of single plan entries, all in place on the
 * plan passed in. The lookup first forces a latitude/longitude identifier into its fixed
 * 16-character form, so the navigation data receives a well-formed text even after partial typing.
 * An entry index outside the plan leaves it untouched.
 */
#include "panel/fms_entry_ops.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/id_lookup.h"
#include "fm/flt.h"
#include "utl/geoid.h"

namespace {

constexpr float lookahead_sec = 30.0f;
constexpr double deg_to_rad = 0.017453294;
constexpr int lookup_name_size = 500;

// The identifier alphabet the knobs walk, blank first.
constexpr char id_alphabet[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int id_alphabet_size = sizeof(id_alphabet) - 1;
constexpr int id_zero_place = 1;
constexpr int id_last_pos = 4;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits of |thousandths| from place `top` down, the point before the
// last three.
char* put_value(char* out, float value, long top)
{
  if (!std::isfinite(value)) value = 0.0f;
  // 47.5 becomes 47500; from place 10000 down that gives 4, 7, the point, then 500.
  const long v = static_cast<long>(value * 1000.0f);
  *out++ = value < 0.0f ? '-' : '+';
  const long a = std::labs(v);
  for (long place = top; place >= 1; place /= 10) {
    if (place == 100) *out++ = '.';
    *out++ = static_cast<char>('0' + (a / place) % 10);
  }
  return out;
}

}  // namespace

void fms_lat_lon_text(float lat, float lon, char* out)
{
  char* p = put_value(out, lat, 10000);
  *p++ = ' ';
  p = put_value(p, lon, 100000);
  *p = '\0';
}

void fms_present_position_entry(xfms_class& p, int i)
{
  if (flt.empty() || i < 0 || i >= fms_entry_count) return;
  const flt_class& f = flt[0];
  p.fms_type[i] = fms_kind_lat_lon;
  p.fms_found_type[i] = fms_kind_lat_lon;
  const float dpm = geoid.deg_per_mtr;
  const float lat = f.lat_deg - lookahead_sec * f.local_vz * dpm;
  // A degree of longitude shrinks with the cosine of latitude, so the eastward distance is divided
  // by it; zero is tested to avoid dividing by it.
  const float c = static_cast<float>(std::cos(static_cast<double>(f.lat_deg) * deg_to_rad));
  const float lon = f.lon_deg + (c != 0.0f ? lookahead_sec * f.local_vx * dpm / c : 0.0f);
  p.fms_lat[i] = lat;
  p.fms_lon[i] = lon;
  p.fms_ele[i] = f.ele_mtr;
  char text[fms_lat_lon_chars + 1];
  fms_lat_lon_text(lat, lon, text);
  fms_set_text(p.fms_id[i], text);
  fms_set_text(p.fms_name[i], text);
}

void fms_normalise_lat_lon(xfms_class& p, int i)
{
  if (i < 0 || i >= fms_entry_count) return;
  char* t = p.fms_id[i];
  for (int k = 0; k < fms_lat_lon_chars; ++k) {
    switch (k) {
      case 0:
      case 8: if (t[k] != '-') t[k] = '+'; break;
      case 3:
      case 12: t[k] = '.'; break;
      case 7: t[k] = ' '; break;
      default: if (!is_digit(t[k])) t[k] = '0';
    }
  }
  t[fms_lat_lon_chars] = '\0';
}

void fms_entry_lookup(xfms_class& p, int i, float lat, float lon)
{
  if (i < 0 || i >= fms_entry_count) return;
  if (p.fms_type[i] == fms_kind_lat_lon) fms_normalise_lat_lon(p, i);
  // The buffer may be full of typed characters, and building the string needs a terminator inside
  // it.
  p.fms_id[i][fms_text_size - 1] = '\0';
  char name[lookup_name_size] = {};
  int index = 0;
  float out_lat = 0.0f, out_lon = 0.0f, out_elev = 0.0f;
  const int found = get_index_from_id(std::string(p.fms_id[i]), p.fms_type[i], &index, lat, lon, &out_lat, &out_lon,
                                      &out_elev, name);
  p.fms_found_type[i] = found;
  // A failed lookup must not leave an index the maps would follow.
  p.fms_ref[i] = found != 0 && index >= 0 ? index : 0;
  p.fms_lat[i] = out_lat;
  p.fms_lon[i] = out_lon;
  p.fms_ele[i] = out_elev;
  name[lookup_name_size - 1] = '\0';
  fms_set_text(p.fms_name[i], name);
}

void fms_step_id_char(xfms_class& p, int i, int pos, int d)
{
  if (i < 0 || i >= fms_entry_count || pos < 0 || pos > id_last_pos) return;
  char& c = p.fms_id[i][pos];
  if (c == '-') {
    c = d < 0 ? '9' : 'A';
    return;
  }
  // strchr also matches the terminator of the alphabet, so an empty character is caught first and
  // counts as 0 instead of landing past the last letter.
  const char* at = c == '\0' ? nullptr : std::strchr(id_alphabet, c);
  const int place = at == nullptr ? id_zero_place : static_cast<int>(at - id_alphabet);
  // Adding the size keeps the remainder non-negative: blank going down is (0 - 1 + 37) % 37 = 36,
  // which is Z.
  const int next = (place + (d < 0 ? -1 : 1) + id_alphabet_size) % id_alphabet_size;
  c = id_alphabet[next];
}
