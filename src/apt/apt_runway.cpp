/*
 * Turns runway data into the compact record kept in the airport table. The encode method packs
 * surface, lighting and paint values into three 32-bit words. Geometry can enter from either side:
 * init_from_ctr derives the ends from a centre, while build_cache derives centre, heading and
 * length from the ends and must run again after an end moves. The remaining functions normalise
 * end designators and query an airport's runways and frequencies.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "apt/apt_tables.h"
#include "utl/geoid.h"

namespace {

constexpr float deg_to_rad_f = 0.017453292f;
constexpr float rad_to_deg_f = 57.295776f;

// A ratio 0..1 as a 12-bit fraction, limited to its width.
std::uint32_t quantise(float ratio)
{
  // Scales to 0..4095 and drops the fraction: a 3 degree glide slope arrives as 3 / 30 = 0.1,
  // gives 409.5 and is stored as 409.
  const float scaled = ratio * static_cast<float>(rwy_fraction_mask);
  // The negated comparison also sends NaN to 0, before it can reach the integer cast.
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= static_cast<float>(rwy_fraction_mask)) return rwy_fraction_mask;
  return static_cast<std::uint32_t>(scaled);
}

std::uint32_t bits(int value, std::uint32_t mask, int offset)
{
  // Masking before the shift keeps an oversized value from spilling into the neighbouring field.
  return (static_cast<std::uint32_t>(value) & mask) << offset;
}

std::uint32_t end_word(lgt_gls_type gls, float angle, lgt_app_type app, rwy_markings_type markings, int tdzl,
                       lgt_reil_type reil)
{
  return bits(gls, lgt_gls_mask, 0) | quantise(angle / gls_angle_full_scale_deg) << gls_slope_offset |
         bits(app, lgt_app_mask, lgt_app_offset) | bits(markings, rwy_markings_mask, rwy_markings_offset) |
         bits(tdzl, 1, tdzl_offset) | bits(reil, reil_mask, reil_offset);
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void vec_rwy_struct::encode(rwy_surface_type surface, rwy_shoulder_type shoulder, float roughness,
                            lgt_edge_type edge, int centreline, int distance_signs, int end_sign, int sealane,
                            int helipad, lgt_gls_type gls1, lgt_gls_type gls2, float gls_angle1, float gls_angle2,
                            lgt_app_type app1, lgt_app_type app2, rwy_markings_type markings1,
                            rwy_markings_type markings2, int tdzl1, int tdzl2, lgt_reil_type reil1,
                            lgt_reil_type reil2)
{
  // Only hard surfaces carry thresholds, blast pads and paint.
  if (surface != surf_asphalt && surface != surf_concrete && surface != surf_transparent) {
    // These are members, so they must be stored before encode runs for the reset to reach them.
    end1_displaced_mtr = end2_displaced_mtr = 0.0f;
    end1_blastpad_mtr = end2_blastpad_mtr = 0.0f;
    markings1 = markings2 = mark_none;
  }
  common_flags = bits(surface, rwy_surface_mask, 0) | bits(shoulder, rwy_shoulder_mask, rwy_shoulder_offset) |
                 quantise(roughness) << roughness_offset | bits(edge, lgt_edge_mask, lgt_edge_offset) |
                 bits(centreline, 1, rcls_offset) | bits(distance_signs, 1, dis_remaining_offset) |
                 bits(end_sign, 1, end_sign_offset) | bits(sealane, 1, sealane_offset) |
                 bits(helipad, 1, helipad_offset);
  end1_flags = end_word(gls1, gls_angle1, app1, markings1, tdzl1, reil1);
  end2_flags = end_word(gls2, gls_angle2, app2, markings2, tdzl2, reil2);
}

void vec_rwy_struct::set_shoulder(rwy_shoulder_type shoulder)
{
  // The old bits are cleared first, since OR alone would merge the codes: 1 over 2 would read as
  // 3.
  common_flags = (common_flags & ~(rwy_shoulder_mask << rwy_shoulder_offset)) |
                 bits(shoulder, rwy_shoulder_mask, rwy_shoulder_offset);
}

void vec_rwy_struct::init_from_ctr(double lat, double lon, double heading_deg, double length)
{
  ctr_lat = lat;
  ctr_lon = lon;
  heading = static_cast<float>(heading_deg);
  length_mtr = static_cast<float>(length);
  const double d = geoid.deg_per_mtr;
  const float h = static_cast<float>(heading_deg) * deg_to_rad_f;
  const float c = std::cos(static_cast<float>(lat) * deg_to_rad_f);
  // Half the length in degrees of latitude; a degree of longitude shrinks with the cosine of
  // latitude, so at 60 degrees the east-west part is doubled.
  const double half = length / 2.0 * d;
  end1_lat = lat - std::cos(h) * half;
  end2_lat = lat + std::cos(h) * half;
  // A pole-side runway has no longitude span to speak of.
  const double lon_half = std::fabs(c) > 1e-6f ? std::sin(h) * half / c : 0.0;
  end1_lon = lon - lon_half;
  end2_lon = lon + lon_half;
}

void vec_rwy_struct::build_cache()
{
  ctr_lat = (end1_lat + end2_lat) / 2.0;
  ctr_lon = (end1_lon + end2_lon) / 2.0;
  const float dlat = static_cast<float>(end2_lat - end1_lat);
  // Uses the centre latitude just computed to bring both differences to the same unit. With east
  // as its first argument, atan2 gives a compass angle; due west yields -90, which becomes 270
  // below.
  const float dlon = static_cast<float>((end2_lon - end1_lon) * std::cos(ctr_lat * 3.14159265358979323846 / 180.0));
  heading = std::atan2(dlon, dlat) * rad_to_deg_f;
  while (heading < 0.0f) heading += 360.0f;
  while (heading > 360.0f) heading -= 360.0f;
  length_mtr = std::sqrt(dlon * dlon + dlat * dlat) * geoid.mtr_per_deg;
}

void format_rwy_strs(std::string designator, char* out)
{
  std::memset(out, 0, rwy_id_size);
  if (!designator.empty() && designator[0] == 'H') {
    if (designator.size() == 1) designator += '0';
    // A longer helipad name keeps what fits.
    std::copy_n(designator.data(), std::min(designator.size(), rwy_id_size - 1), out);
    return;
  }
  while (designator.size() < 3) designator += 'x';
  while (!is_digit(designator[0])) designator.insert(designator.begin(), '0');
  while (!is_digit(designator[1])) designator.insert(designator.begin(), '0');
  // "9L" has become "09Lx" here, so three characters are kept; "9" has become "09xx", where the x
  // means no suffix, so two are.
  const std::size_t n = designator[2] == ' ' || designator[2] == 'x' ? 2 : 3;
  std::copy_n(designator.data(), n, out);
}

float vec_apt_struct::get_longest_rwy_mtrs() const
{
  float longest = 0.0f;
  for (const vec_rwy_struct& r : runways) longest = std::max(longest, r.length_mtr);
  return longest;
}

bool vec_apt_struct::has_atc_twr() const
{
  constexpr std::uint16_t tower_row = 54;
  return std::find(freq_codes.begin(), freq_codes.end(), tower_row) != freq_codes.end();
}
