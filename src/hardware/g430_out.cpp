/*
 * Turns the state of flt[0] into the bytes a 430-class unit reads on its two kinds of port. For
 * the simulation port, write_g430_fsim_port strings lettered text groups together between STX and
 * ETX. For the receiver port, g430_wgps_message joins six payloads, each framed and checksummed by
 * receiver_message. Both paths end in send_str_to_com, where the device kind selects the port. The
 * Wm payload echoes values the main thread writes, so callers must hold the data lock.
 */
#include "hardware/g430_out.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fm/flt.h"
#include "hardware/add_to_str.h"
#include "hardware/g430_in.h"
#include "hardware/gps_sentences.h"
#include "hardware/serial_port.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

constexpr float kt_per_mps = 1.9438444f;
constexpr float ft_per_m = 3.28084f;
constexpr char stx = 2, etx = 3;
const std::string crlf = "\r\n";

std::string n(float v, int digits)
{
  std::string s;
  add_to_str(v, &s, digits, 0);
  return s;
}

float round_away(float v) { return std::round(v); }

// Splits the angle into whole degrees and hundredths of a minute, so 47.5 gives 47 and 3000. Zero
// takes the negative letter.
std::string lat_lon_group(float v, const char* pos, const char* neg)
{
  const float a = std::fabs(v);
  const int deg = static_cast<int>(a);
  return std::string(v <= 0.0f ? neg : pos) + n(static_cast<float>(deg), 3) + "-" +
         n(round_away((a - static_cast<float>(deg)) * 60.0f * 100.0f), 4);
}

// Clamping keeps the number within its digit width, and the sign moves into the letter, with zero
// taking the negative one.
std::string signed_group(float v, float limit, char pos, char neg, int digits)
{
  v = std::clamp(v, -limit, limit);
  return std::string(1, v > 0.0f ? pos : neg) + n(std::fabs(v), digits);
}

// The OBS course of the radio that the autopilot side's HSI shows.
float hsi_obs(int unit)
{
  // The unit picks the side of obs_course, while the instrument side picks whose selector is read.
  // A selector other than 0 or 1 uses slot 5.
  const int side = std::clamp(unit, 0, navi_sides - 1);
  const int src = navi.hsi_selector[std::clamp(navi.instrument_side, 0, navi_sides - 1)];
  const int slot = src == 0 ? 0 : src == 1 ? 1 : 5;
  return navi.obs_course[side][slot];
}

float fuel_flow_sum(const flt_class& f)
{
  // No vehicle means zero engines and a zero sum; the upper clamp keeps the loop inside engn.
  const int engines = veh.empty() ? 0 : std::clamp(veh[0].acf_num_engn, 0, flt_engines);
  float sum = 0.0f;
  for (int e = 0; e < engines; ++e) sum += f.engn[static_cast<size_t>(e)].fuel_flow_kg_sec * 7936.639f / 5.87f;
  return sum;
}

float rr(int k) { return randrat[k]; }

// "@@", the two letters, the payload, the XOR checksum of all after "@@", CR LF.
std::string receiver_message(const char* letters, const std::string& payload)
{
  // The letters count towards the checksum: Wm with an empty payload would give 0x57 xor 0x6D,
  // which is 0x3A.
  std::string body = std::string(letters) + payload;
  unsigned char sum = 0;
  for (char c : body) sum ^= static_cast<unsigned char>(c);
  return "@@" + body + std::string(1, static_cast<char>(sum)) + crlf;
}

void byte(std::string& s, int v) { s.push_back(static_cast<char>(static_cast<unsigned char>(v & 0xFF))); }

std::string pad(std::string s, size_t w)
{
  s.resize(w, ' ');
  return s;
}

std::string cj_payload()
{
  const char* const lines[] = {
      "SFTW P/N #    006-B0339-0A", "SOFTWARE VER #           3", "SOFTWARE REV #           2",
      "SOFTWARE DATE   11/03/2008", "SW CRC   1A2B3C4D 5E6F7A8B", "HDWR P/N # 012-00857-01   ",
      "SERIAL #   000000000000001", "MANUFACTUR DATE 02/26/2007", "OPTIONS LIST    iiiiiiiiii"};
  std::string p = crlf + pad("COPYRIGHT GPS RECEIVER FIRMWARE", 33);
  for (const char* l : lines) p += crlf + pad(l, 26);
  return p;
}

struct utc_parts {
  hms_time t;
  float frac = 0.0f;
  sim_date d;
};

utc_parts utc_now()
{
  utc_parts u;
  u.t = split_time_of_day(xtim.zulu_time_sec);
  u.frac = xtim.zulu_time_sec - std::floor(xtim.zulu_time_sec);
  u.d = current_sim_date();
  return u;
}

std::string wh_payload()
{
  std::string p;
  // The leading byte matches the number of six-byte records that follow. The payload closes with
  // the character 0, not a zero byte, for 92 bytes in all.
  byte(p, 15);
  for (int i = 0; i < 15; ++i) {
    byte(p, static_cast<int>(rr(30 + i) * 361.0f));
    byte(p, 0);
    byte(p, 0);
    byte(p, static_cast<int>(rr(i) * 91.0f));
    xsho_to_string(&p, static_cast<unsigned short>(static_cast<int>(rr(15 + i) * 361.0f)));
  }
  p += "0";
  return p;
}

std::string wt_payload(const flt_class& f, const utc_parts& u)
{
  std::string p;
  byte(p, u.d.month);
  byte(p, u.d.day);
  xssh_to_string(&p, static_cast<short>(2000 + u.d.year2));
  byte(p, u.t.h);
  byte(p, u.t.m);
  byte(p, u.t.s);
  xint_to_string(&p, static_cast<int>(u.frac * 1.0e9f));
  // A float carries only 24 significant bits and the products reach 648000000 at 180 degrees, so
  // the multiplication is done in double. That peak still fits a signed 32-bit value.
  xint_to_string(&p, static_cast<int>(static_cast<double>(f.lat_deg) * 3600000.0));
  xint_to_string(&p, static_cast<int>(static_cast<double>(f.lon_deg) * 3600000.0));
  xint_to_string(&p, static_cast<int>(f.ele_mtr * 100.0f));
  xint_to_string(&p, static_cast<int>(f.ele_mtr * 100.0f));
  xsho_to_string(&p, static_cast<unsigned short>(static_cast<int>(f.groundspeed * 100.0f)));
  xsho_to_string(&p, static_cast<unsigned short>(static_cast<int>(f.hpath * 10.0f)));
  xssh_to_string(&p, static_cast<short>(static_cast<int>(f.vvi_fpm * 0.00508f * 50.0f)));
  byte(p, 0);
  xsho_to_string(&p, 1);
  xsho_to_string(&p, 1);
  byte(p, 13);
  xsho_to_string(&p, 1);
  return p;
}

std::string wm_payload()
{
  std::string p;
  byte(p, g_phase);
  byte(p, g_HALs[0]);
  byte(p, g_HALs[1]);
  byte(p, g_VALs[0]);
  byte(p, g_VALs[1]);
  for (int k = 0; k < 3; ++k) byte(p, 0);
  for (int v : {1, 1, 1, 1, 15, 15, 15}) xsho_to_string(&p, static_cast<unsigned short>(v));
  return p;
}

std::string wv_payload(const flt_class& f)
{
  std::string p;
  byte(p, 1);
  // local_vz grows to the south, so it is negated to send north first; the values are hundredths
  // of a metre per second.
  xint_to_string(&p, static_cast<int>(-f.local_vz * 100.0f));
  xint_to_string(&p, static_cast<int>(f.local_vx * 100.0f));
  xint_to_string(&p, static_cast<int>(f.local_vy * 100.0f));
  return p;
}

std::string wx_payload(const utc_parts& u)
{
  std::string p;
  byte(p, u.d.month);
  byte(p, u.d.day);
  xssh_to_string(&p, static_cast<short>(2000 + u.d.year2));
  byte(p, u.t.h);
  byte(p, u.t.m);
  byte(p, u.t.s);
  byte(p, 0);
  byte(p, static_cast<int>(u.frac * 100.0f));
  byte(p, 15);
  byte(p, 15);
  // These are the randrat entries that start the Wh records, so while randrat is unchanged both
  // messages carry the same leading byte for a given record.
  for (int i = 30; i < 45; ++i) {
    byte(p, static_cast<int>(rr(i) * 361.0f));
    byte(p, 12);
    // A ratio of 0.5 gives 50 - 106 = -56, which goes out in two's complement as 200.
    byte(p, static_cast<int>(rr(15 + i) * 101.0f) - 106);
    for (int k = 0; k < 4; ++k) byte(p, 0);
    byte(p, 0);
  }
  byte(p, 0);
  return p;
}

}  // namespace

void xsho_to_string(std::string* out, unsigned short value)
{
  // Explicit shifts make the result independent of the host's byte order: 0x1234 goes out as 0x12,
  // then 0x34.
  out->push_back(static_cast<char>(value >> 8));
  out->push_back(static_cast<char>(value & 0xFF));
}

void xssh_to_string(std::string* out, short value) { xsho_to_string(out, static_cast<unsigned short>(value)); }

void xint_to_string(std::string* out, int value)
{
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>((u >> shift) & 0xFF));
}

void sub_write_g430_fsim_port(char group, int waas, int unit, std::string& out)
{
  // Without an aircraft nothing is appended, so write_g430_fsim_port then sends a bare STX and
  // ETX.
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  std::string s(1, group);
  switch (group) {
    case 'a': s += lat_lon_group(f.lat_deg, "N-", "S-"); break;
    case 'b': s += lat_lon_group(f.lon_deg, "E-", "W-"); break;
    case 'c': s += n(std::clamp(f.ele_mtr * ft_per_m, 0.0f, 99999.0f), 5); break;
    case 'd': s += signed_group(f.local_vx * kt_per_mps, 999.0f, 'E', 'W', 3); break;
    case 'e': s += signed_group(f.local_vz * kt_per_mps, 999.0f, 'S', 'N', 3); break;
    case 'f': s += signed_group(f.vvi_fpm, 9999.0f, 'U', 'D', 4); break;
    case 'g': s += waas ? "00" : "0"; break;
    case 'h': s += n(round_away(hsi_obs(unit) * 10.0f), 4); break;
    // The unit and scale the unit expects for the fuel on board are not
    // known, so the group carries zeros of its width.
    case 'i': s += n(0.0f, waas ? 4 : 3); break;
    case 'j': s += waas ? n(fuel_flow_sum(f) * 0.1f, 4) : n(fuel_flow_sum(f), 3); break;
    case 'k': {
      const hms_time t = split_time_of_day(xtim.zulu_time_sec);
      const sim_date d = current_sim_date();
      s += n(static_cast<float>(2000 + d.year2), 4) + n(static_cast<float>(d.month), 2) + n(static_cast<float>(d.day), 2) +
           n(static_cast<float>(t.h), 2) + n(static_cast<float>(t.m), 2) + n(static_cast<float>(t.s), 2);
      break;
    }
    case 'l': {
      // Adds 1000 feet for each inch of mercury that sea-level pressure lies below 29.92: 100000
      // Pa is about 29.53 inches and adds 391 feet.
      const float ft = f.ele_mtr * ft_per_m + (29.92f - f.barometer_sealevel_pa * 0.00029528743f) * 1000.0f;
      s += n(std::clamp(ft, 0.0f, 99999.0f), 5);
      break;
    }
    case 'q':
      // The group letter is already in s for the first of the nine entries, so only the later ones
      // add a line end and their own q. One ratio drives all three numbers of an entry.
      for (int d = 0; d < 9; ++d) {
        const float r = rr(48 + d);
        if (d > 0) s += crlf + "q";
        s += std::string(1, static_cast<char>('0' + d)) + n(std::floor(r * 21.0f) + 30.0f, 3) + "GT" + n(r * 91.0f, 2) +
             n(r * 361.0f, 3);
      }
      break;
    case 'r': s += "A"; break;
    case 'x':
    case 'y': s += "0000"; break;
    case 'z': {
      const char* id = navi.navaid_id[unit == 0 ? navi_nav1 : navi_nav2];
      s += pad(std::string(id, strnlen(id, 4)), 4);
      break;
    }
    // The group is built in a local string, so an unknown letter leaves the message untouched.
    default: return;
  }
  out += s + crlf;
}

void write_g430_fsim_port(int kind, int unit)
{
  const int waas = kind >= 6 ? 1 : 0;
  // The order of the letters is the order of the groups on the wire. The WAAS list leaves out a to
  // f; the Wt and Wv messages carry position and velocity for those units.
  const char* groups = waas ? "ghijlxyz" : "abcdefghijklqr";
  std::string msg(1, stx);
  for (const char* g = groups; *g; ++g) sub_write_g430_fsim_port(*g, waas, unit, msg);
  msg.push_back(etx);
  send_str_to_com(msg, kind);
}

std::string g430_wgps_message()
{
  if (flt.empty()) return {};
  const flt_class& f = flt[0];
  // Read once so that Wt and Wx carry the same moment.
  const utc_parts u = utc_now();
  return receiver_message("Cj", cj_payload()) + receiver_message("Wh", wh_payload()) +
         receiver_message("Wt", wt_payload(f, u)) + receiver_message("Wm", wm_payload()) +
         receiver_message("Wv", wv_payload(f)) + receiver_message("Wx", wx_payload(u));
}

// The unit is ignored because the content is the same for both; only the kind matters, as it
// selects the port.
void write_g430_wgps_port(int kind, int) { send_str_to_com(g430_wgps_message(), kind); }
