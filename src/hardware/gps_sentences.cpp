/*
 * Builds the text sent to NMEA and moving-map GPS devices from flt[0] and the simulated clock.
 * nmea_sentence picks one of three bodies and nmea_with_checksum closes it, while gps3_record
 * writes a whole framed record by itself. Both return an empty string when there is no aircraft.
 * The RMC sentence and the moving-map record blend from heading to track as speed rises, since the
 * direction of motion means little near standstill.
 */
#include "hardware/gps_sentences.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fm/flt.h"
#include "hardware/add_to_str.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "sim/xtim.h"
#include "utl/number_text.h"

namespace {

constexpr float kt_per_mps = 1.9438444f;
constexpr float ft_per_m = 3.28084f;

struct deg_min {
  int deg = 0;
  float min = 0.0f;
};

deg_min split(float v)
{
  const float a = std::fabs(v);
  deg_min r;
  r.deg = static_cast<int>(a);
  r.min = (a - static_cast<float>(r.deg)) * 60.0f;
  return r;
}

float pm180(float d)
{
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}

float into_360(float d)
{
  while (d > 360.0f) d -= 360.0f;
  while (d < 0.0f) d += 360.0f;
  return d;
}

std::string n(float v, int digits, int decimals = 0)
{
  std::string s;
  add_to_str(v, &s, digits, decimals);
  return s;
}

std::string nmea_time()
{
  const hms_time t = split_time_of_day(xtim.zulu_time_sec);
  return n(static_cast<float>(t.h * 10000 + t.m * 100 + t.s), 8, 2);
}

// The text ends in a comma, so callers append the next field directly. A coordinate of exactly
// zero takes S or W.
std::string nmea_position(const flt_class& f)
{
  const deg_min la = split(f.lat_deg), lo = split(f.lon_deg);
  return n(static_cast<float>(la.deg), 2) + n(la.min, 6, 4) + (f.lat_deg > 0.0f ? ",N," : ",S,") +
         n(static_cast<float>(lo.deg), 3) + n(lo.min, 6, 4) + (f.lon_deg > 0.0f ? ",E," : ",W,");
}

std::string rmc_body(const flt_class& f)
{
  // The weight is 0 up to 5 m/s and 1 from 10 m/s. pm180 makes the blend turn the short way round:
  // heading 350, path 10 and 7.5 m/s give 350 + 20 * 0.5 = 360.
  const float w = std::clamp((f.groundspeed - 5.0f) / 5.0f, 0.0f, 1.0f);
  const float track = into_360(f.psi + pm180(f.hpath - f.psi) * w);
  const sim_date d = current_sim_date();
  const float var = magv.value;
  return "$GPRMC," + nmea_time() + ",A," + nmea_position(f) + n(f.groundspeed * kt_per_mps, 4, 1) + "," +
         n(track, 4, 1) + "," + n(static_cast<float>(d.day * 10000 + d.month * 100 + d.year2), 6) + "," +
         n(std::fabs(var), 3, 1) + (var < 0.0f ? ",E" : ",W");
}

std::string gga_body(const flt_class& f)
{
  std::string ele;
  flt_to_str(f.ele_mtr, ele, 4, 1, sf_plain);
  return "$GPGGA," + nmea_time() + "," + nmea_position(f) + "1,05,0.0," + ele + ",M,,,,";
}

const char* const gsa_body = "$GPGSA,A,3,13,20,31,,,,,,,,,,02.2,02.2,";

}  // namespace

sim_date current_sim_date()
{
  int month = 0, day = 1;
  xtim.current_month_day(month, day);
  sim_date d;
  d.day = day;
  // The month counts from 0 before this line, and 12 rolls over into January, with the year raised
  // by one below.
  d.month = month % 12 + 1;
  // The second modulo keeps the result between 0 and 99 even for a negative year.
  d.year2 = ((xtim.cal_year + (month >= 12 ? 1 : 0)) % 100 + 100) % 100;
  return d;
}

std::string nmea_with_checksum(const std::string& body)
{
  unsigned char sum = 0;
  // Starts at 1 because the leading $ is outside the checksum; the star is added after the sum is
  // taken.
  for (size_t k = 1; k < body.size(); ++k) sum ^= static_cast<unsigned char>(body[k]);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X", sum);
  return body + tail + "\r\n";
}

std::string nmea_sentence(int type)
{
  if (flt.empty()) return {};
  const flt_class& f = flt[0];
  switch (type) {
    case nmea_rmc: return nmea_with_checksum(rmc_body(f));
    case nmea_gga: return nmea_with_checksum(gga_body(f));
    default: return nmea_with_checksum(gsa_body);
  }
}

std::string gps3_record()
{
  if (flt.empty()) return {};
  const flt_class& f = flt[0];
  const deg_min la = split(f.lat_deg), lo = split(f.lon_deg);
  const float speed_kt = std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz) * kt_per_mps;
  const float var = magv.value;
  const float shown = indi.attitude[std::clamp(navi.instrument_side, 0, 1)][0];
  const float w = std::clamp(speed_kt - 1.0f, 0.0f, 1.0f);
  // The variation is added to hpath to bring it to the same reference as the shown heading before
  // blending. With shown 90, hpath 85, variation 10 and 1.5 knots, the result is 90 + 5 * 0.5 =
  // 92.5.
  const float track = into_360(shown + pm180(f.hpath + var - shown) * w);
  const std::string crlf = "\r\n";
  std::string r = "\x02";
  r += "z" + n(f.ele_mtr * ft_per_m, 5) + crlf;
  r += std::string(f.lat_deg > 0.0f ? "AN " : "AS ") + n(static_cast<float>(la.deg), 2) + " " + n(la.min * 100.0f, 4) + crlf;
  r += std::string(f.lon_deg > 0.0f ? "BE " : "BW ") + n(static_cast<float>(lo.deg), 3) + " " + n(lo.min * 100.0f, 4) + crlf;
  r += "C" + n(track, 3) + crlf;
  r += "D" + n(speed_kt, 3) + crlf;
  r += "E" + n(0.0f, 5) + crlf;
  r += "GR" + n(0.0f, 4) + crlf;
  r += "I" + n(0.0f, 4) + crlf;
  r += "KAAAAA" + crlf;
  r += "L" + n(0.0f, 4) + crlf;
  r += std::string(var < 0.0f ? "QE" : "QW") + n(var * 10.0f, 3) + crlf;
  r += "S-----" + crlf;
  r += "T---------" + crlf;
  r += "w01@" + crlf;
  r += "\x03";
  return r;
}
