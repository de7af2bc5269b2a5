/*
 * Turns the serial bytes of a GPS unit into radio, course, needle and flight-plan state. read_g430
 * cuts the byte stream into messages, keeping its place per device kind between calls. Messages
 * framed by stx and etx go to decode_430_type1_type2, which walks their lettered items; those from
 * the receiver ports go to scan_receiver_commands, which looks for "@@" commands and stores their
 * values under the data lock. take_this_gps decides which unit may drive which GPS.
 */
#include "hardware/g430_in.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>

#include "fm/flt.h"
#include "hardware/g1000_link.h"
#include "hardware/hard.h"
#include "hardware/serial_port.h"
#include "net/inet.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "veh/veh.h"

unsigned char g_phase = 9;
unsigned char g_HALs[2] = {};
unsigned char g_VALs[2] = {};
unsigned char wa_mess[3] = {};
int g430_source_select = -1;
int g430_reports_distance = 0;

namespace {

constexpr unsigned char stx = 2, etx = 3;
constexpr int buffer_last = hard_com_msg_max - 1;
constexpr int fail_gps_rcvr[2] = {193, 194};
constexpr int fail_nav_tuner[2] = {195, 196};
constexpr int hsi_nav1 = 0, hsi_nav2 = 1, hsi_gps1 = 4, hsi_gps2 = 5;
constexpr int latlon_entry_type = 28;
constexpr float kt_per_mps = 1.9438444f;

// The framing state of one kind; every kind starts inside a binary block.
struct framing {
  // Level 0 looks for a 'w', 1 and 2 for its two digits, and 3 skips the bytes that follow. stx
  // and etx count only outside such a block, so starting at 3 with 17 left ignores them in the
  // first 16 bytes.
  int bin_level = 3;
  int bin_remain = 17;
  int buff_filling = 0;
  int buff_ind = 0;
  unsigned char XBYT_dG430_use[hard_com_msg_max] = {};
};
framing frames[hard_device_kinds];

bool broken(int failure) { return !flt.empty() && flt[0].broken(0, failure, 0) != 0; }
const veh_class* design() { return veh.empty() ? nullptr : &veh[0]; }
int ap_side() { return std::clamp(navi.instrument_side, 0, navi_sides - 1); }
int ap_hsi_source() { return navi.hsi_selector[ap_side()]; }

// Digits accumulate, "." starts the decimals, "-" and "+" set the sign;
// everything else is skipped.
float number_field(const unsigned char* p, int chars)
{
  // "-12.5" builds 125 with one decimal, giving -12.5; a field without digits gives 0.
  double v = 0.0;
  int decimals = -1;
  int sign = 1;
  for (int k = 0; k < chars; ++k) {
    const unsigned char c = p[k];
    if (c >= '0' && c <= '9') {
      v = v * 10.0 + (c - '0');
      if (decimals >= 0) ++decimals;
    } else if (c == '.') {
      decimals = 0;
    } else if (c == '-') {
      sign = -1;
    } else if (c == '+') {
      sign = 1;
    }
  }
  if (decimals > 0) v /= std::pow(10.0, decimals);
  return static_cast<float>(sign * v);
}

bool deviation_chars(const unsigned char* p)
{
  for (int k = 0; k < 3; ++k)
    if (!((p[k] >= '0' && p[k] <= '9') || p[k] == '+' || p[k] == '-')) return false;
  return true;
}

// A sign counts as one unit of the weight and other characters as zero, so '+' then '3' makes 13
// and the sum can be negative; the caller clamps it.
int entry_digit(unsigned char c, int weight)
{
  if (c >= '0' && c <= '9') return (c - '0') * weight;
  if (c == '+') return weight;
  if (c == '-') return -weight;
  return 0;
}

float record_angle(unsigned char sign_deg, unsigned char deg, unsigned char min, unsigned char hund, bool sign_in_deg)
{
  // Latitude packs sign and degrees into one byte: 0xA1, 30, 50 is -(33 + 30.5 / 60), about
  // -33.508. Longitude degrees can exceed seven bits, so they have a byte of their own.
  const float whole = sign_in_deg ? static_cast<float>(sign_deg & 0x7F) : static_cast<float>(deg);
  const float a = whole + (static_cast<float>(min) + static_cast<float>(hund) * 0.01f) / 60.0f;
  return (sign_deg & 0x80) ? -a : a;
}

void clear_entry(xfms_class& p, int e)
{
  p.fms_alt[e] = 0.0f;
  p.fms_id[e][0] = 0;
  p.fms_name[e][0] = 0;
  p.fms_type[e] = 0;
  p.fms_found_type[e] = 0;
  p.fms_ref[e] = 0;
  p.fms_lat[e] = 0.0f;
  p.fms_lon[e] = 0.0f;
  p.fms_ele[e] = 0.0f;
}

void waypoint_record(const unsigned char* r)
{
  // The number is clamped to the plan's entries, and the entry is cleared before filling so that
  // nothing of the former waypoint remains.
  const int entry = std::clamp(entry_digit(r[1], 10) + entry_digit(r[2], 1), 0, fms_entry_count - 1);
  const unsigned char status = r[3];
  xfms_class& plan = xfms[0];
  clear_entry(plan, entry);
  plan.fms_type[entry] = latlon_entry_type;
  plan.fms_found_type[entry] = latlon_entry_type;
  plan.fms_lat[entry] = record_angle(r[9], 0, r[10], r[11], true);
  plan.fms_lon[entry] = record_angle(r[12], r[13], r[14], r[15], false);
  // Bit 0x20 makes this entry the destination and the one displayed; bit 0x40 empties the entries
  // after it, so a shortened route leaves no old tail.
  if (status & 0x20) plan.dest_entry = plan.disp_entry = entry;
  if (status & 0x40)
    for (int e = entry + 1; e < fms_entry_count; ++e) clear_entry(plan, e);
  if (entry == 2) {
    char* id = navi.navaid_id[navi_gps1];
    const size_t n = std::min<size_t>(5, navi_id_chars - 1);
    std::memcpy(id, r + 4, n);
    id[n] = 0;
  }
}

// Runs for each item with a valid deviation from the unit that feeds GPS 1. It sets both from/to
// flags to 1, which a later 'k' item in the same message can change.
void take_over_gps()
{
  inet.override_gps = 1;
  navi.has_dme[navi_gps1] = 1;
  navi.nav_type[navi_gps1] = navi_type_gps_course;
  navi.nav1_fromto[navi_gps1][0] = navi.nav1_fromto[navi_gps1][1] = 1;
}

// The NAV needles show the GPS when the panel has no HSI of its own.
void end_of_message()
{
  // Cleared at each message end and set again only for a side whose HSI still shows its own GPS,
  // so the override ends when the source changes.
  inet.override_nav1_needles = 0;
  inet.override_nav2_needles = 0;
  const veh_class* v = design();
  if (v && v->acf_has_hsi) return;
  // The floor of 1 kt keeps the time division below finite at rest.
  const float gs_kt = std::max(flt.empty() ? 0.0f : flt[0].groundspeed * kt_per_mps, 1.0f);
  const int radios[2] = {navi_nav1, navi_nav2};
  const int gps[2] = {navi_gps1, navi_gps2};
  const int source[2] = {hsi_gps1, hsi_gps2};
  for (int side = 0; side < navi_sides; ++side) {
    if (navi.hsi_selector[side] != source[side]) continue;
    const int r = radios[side], g = gps[side];
    navi.nav1_dme_dist_m[r] = navi.nav1_dme_dist_m[g];
    // This copy runs the other way from the rest: the OBS set on the NAV radio is passed to the
    // GPS.
    navi.nav1_obs_degm[g][side] = navi.nav1_obs_degm[r][side];
    navi.nav1_hdef_dot[r][side] = navi.nav1_hdef_dot[g][side];
    (side == 0 ? inet.override_nav1_needles : inet.override_nav2_needles) = 1;
    navi.nav_type[r] = navi_type_gps_course;
    navi.nav1_fromto[r][side] = navi.nav1_fromto[g][side];
    navi.has_dme[r] = 1;
    navi.nav1_dme_speed_kts[r] = gs_kt;
    navi.nav1_dme_time_secs[r] = navi.nav1_dme_dist_m[g] / gs_kt;
  }
}

// The course-deviation items "i" and "j": a sign letter and three digits.
bool deviation(const unsigned char* p, char minus, char plus, float& dots)
{
  // "L050" gives 0.5 * -1 * 2.5 = -1.25 dots, and 100 or more gives the full 2.5. Another letter
  // gives 0 dots but still counts as valid.
  const float sign = p[0] == minus ? -1.0f : p[0] == plus ? 1.0f : 0.0f;
  if (!deviation_chars(p + 1)) return false;
  dots = std::clamp(number_field(p + 1, 3) * 0.01f, 0.0f, 1.0f) * sign * 2.5f;
  return true;
}

void scan_receiver_commands(int kind, const unsigned char* m, int length)
{
  int i = 0;
  while (i < length - 5) {
    if (m[i] != '@') {
      ++i;
      continue;
    }
    if (m[i + 1] != '@') {
      i += 2;
      continue;
    }
    const char a = static_cast<char>(m[i + 2]), b = static_cast<char>(m[i + 3]);
    const unsigned char* d = m + i + 4;
    std::lock_guard<std::mutex> guard(g1000_g430_data_lock);
    if (a == 'A' && b == 'H') {
      g_phase = d[0];
      i += 5;
    } else if (a == 'A' && b == 'I') {
      g_HALs[0] = d[0], g_HALs[1] = d[1];
      i += 6;
    } else if (a == 'W' && b == 'd') {
      g_VALs[0] = d[0], g_VALs[1] = d[1];
      i += 6;
    } else if (a == 'W' && b == 'A') {
      std::memcpy(wa_mess, d, 3);
      std::string reply = "WA" + std::string(reinterpret_cast<const char*>(wa_mess), 3);
      // The check byte is the XOR of "WA" and the three echoed bytes, without the leading "@@".
      unsigned char sum = 0;
      for (char c : reply) sum ^= static_cast<unsigned char>(c);
      send_str_to_com("@@" + reply + std::string(1, static_cast<char>(sum)) + "\r\n", kind);
      i += 7;
    } else {
      i += 5;
    }
  }
}

}  // namespace

// A unit whose receiver has failed feeds nothing. With the selection at -1 each unit feeds the GPS
// of its own number; with 0 or 1 the selected unit feeds both and the other none.
int take_this_gps(int unit, int gps)
{
  if (unit < 0 || unit > 1 || broken(fail_gps_rcvr[unit])) return 0;
  if (g430_source_select == -1) return unit == gps;
  return g430_source_select == unit;
}

void decode_430_type1_type2(int length, int unit, unsigned char* m)
{
  unit = std::clamp(unit, 0, 1);
  const bool radios_ok = !broken(fail_nav_tuner[unit]);
  const bool feeds1 = take_this_gps(unit, 0) != 0, feeds2 = take_this_gps(unit, 1) != 0;
  const veh_class* v = design();
  // Bytes beyond the message read as zero.
  auto at = [&](int k) -> unsigned char { return k >= 0 && k < length && k < hard_com_msg_max ? m[k] : 0; };
  unsigned char field[20];
  auto window = [&](int pos, int chars) {
    for (int k = 0; k < chars; ++k) field[k] = at(pos + k);
    return static_cast<const unsigned char*>(field);
  };
  int pos = 1;
  // Each item is a letter with a fixed length counted from that letter; a wrong len would make the
  // next step start in the middle of data.
  while (pos < length) {
    const unsigned char c = at(pos);
    bool valid_cdi = false;
    int len = 0;
    switch (c) {
      case '\r':
      case '\n': len = 1; break;
      case 'z': case 'G': case 'K': case 'S': len = 8; break;
      case 'A': case 'T': len = 12; break;
      case 'B': len = 13; break;
      case 'C': case 'D': len = 6; break;
      case 'L': case 'Q': len = 7; break;
      case 'l': len = 9; break;
      case 'a': case 'd': len = 5; break;
      case 'E':
        len = 8;
        g430_reports_distance = 1;
        if (feeds1) navi.nav1_dme_dist_m[navi_gps1] = number_field(window(pos + 1, 8), 8) * 0.1f;
        break;
      case 'b':
      case 'c': {
        len = 8;
        if (!radios_ok || flt.empty()) break;
        // The field leaves out the leading 1 of the frequency: 18500 becomes 1850 + 10000 = 11850,
        // or 118.50 MHz in 10 kHz units.
        const int hz = static_cast<int>(std::round(number_field(window(pos + 1, 5), 5) * 0.1f)) + 10000;
        flt[0].com_freq[unit * 2 + (c == 'c' ? 1 : 0)] = hz;
        break;
      }
      case 'e':
      case 'f': {
        len = 7;
        if (!radios_ok) break;
        // Four digits here, already in 10 kHz steps: 1030 gives 11030, or 110.30 MHz.
        navi.nav_freq[unit * 2 + (c == 'f' ? 1 : 0)] = static_cast<int>(number_field(window(pos + 1, 4), 4) + 10000.0f);
        break;
      }
      case 'g': {
        len = 5;
        // 0x4000 selects the NAV source and 0x2000 the GPS; with both set the GPS wins, being
        // tested last.
        const int bits = (at(pos + 1) << 8) | at(pos + 2);
        // The tablet instrument app's link flags would take precedence here;
        // without it the unit's selection always applies.
        if ((bits & 0x4000) && feeds1) navi.hsi_selector[0] = hsi_nav1;
        if ((bits & 0x2000) && feeds1) navi.hsi_selector[0] = hsi_gps1;
        if ((bits & 0x4000) && feeds2) navi.hsi_selector[1] = hsi_nav2;
        if ((bits & 0x2000) && feeds2) navi.hsi_selector[1] = hsi_gps2;
        break;
      }
      case 'h': {
        len = 4;
        const unsigned char b = at(pos + 1);
        navi.gps_has_glideslope = !(b & 0x10) && ap_hsi_source() == hsi_gps1 ? 1 : 0;
        navi.audio_selection[unit] = (b & 0x04) ? 1 : 0;
        break;
      }
      case 'I': {
        len = 7;
        if (ap_hsi_source() != hsi_gps1) break;
        const float course = number_field(window(pos + 1, 4), 4) * 0.1f;
        // With a glass HSI the unit's course, in tenths of a degree (0905 is 90.5), sets both
        // course and OBS; otherwise the OBS already set is kept and becomes the course.
        if (v && v->acf_has_GLASS_hsi) {
          if (feeds1) navi.nav1_obs_degm[navi_gps1][0] = navi.nav1_course_degm[navi_gps1][0] = course;
          if (feeds2) navi.nav1_obs_degm[navi_gps1][1] = navi.nav1_course_degm[navi_gps2][0] = course;
        } else {
          if (feeds1) navi.nav1_course_degm[navi_gps1][0] = navi.nav1_obs_degm[navi_gps1][0];
          if (feeds2) navi.nav1_course_degm[navi_gps2][0] = navi.nav1_obs_degm[navi_gps1][1];
        }
        break;
      }
      case 'i': {
        len = 7;
        float dots = 0.0f;
        if (ap_hsi_source() != hsi_gps1 || !deviation(window(pos + 1, 4), 'L', 'R', dots)) break;
        valid_cdi = true;
        if (feeds1) navi.nav1_hdef_dot[navi_gps1][0] = dots;
        if (feeds2) navi.nav1_hdef_dot[navi_gps1][1] = dots;
        break;
      }
      case 'j': {
        len = 7;
        float dots = 0.0f;
        if (!deviation(window(pos + 1, 4), 'A', 'B', dots)) break;
        valid_cdi = true;
        // The glideslope needle moves only when the autopilot side's HSI shows the very GPS this
        // unit feeds, unlike the lateral item, which looks for GPS 1 alone.
        if (ap_hsi_source() == hsi_gps1 && feeds1) {
          navi.nav1_vdef_dot[navi_gps1][0] = dots;
          navi.gs_angle[navi_gps1] = -3.0f;
        }
        if (ap_hsi_source() == hsi_gps2 && feeds2) {
          navi.nav1_vdef_dot[navi_gps2][1] = dots;
          navi.gs_angle[navi_gps2] = -3.0f;
        }
        break;
      }
      case 'k': {
        len = 6;
        if (ap_hsi_source() != hsi_gps1) break;
        const unsigned char f = at(pos + 1);
        if (f == 'T') navi.nav1_fromto[navi_gps1][unit] = 1;
        if (f == 'F') navi.nav1_fromto[navi_gps1][unit] = 2;
        break;
      }
      case 'w':
        len = 20;
        // A record cut short by the message end is skipped, since the zeros at() returns there
        // would make a false position.
        if (feeds1 && pos + 15 < length) waypoint_record(window(pos, 16));
        break;
      // An unknown letter has no known length, so the rest of the message is dropped, but the
      // needles are still settled.
      default:
        end_of_message();
        return;
    }
    if (valid_cdi && feeds1) take_over_gps();
    pos += len;
  }
  end_of_message();
}

// Framing state is kept per kind, so a framed message may arrive in pieces over several calls.
// Kinds 4 to 7 are framed by stx and etx; 8 and 9 treat each read as one whole message.
void read_g430(int kind, int unit)
{
  if (kind < 4 || kind > 9) return;
  unsigned char in[hard_com_msg_max] = {};
  const int n = read_from_com(in, kind);
  if (n <= 0) return;
  framing& f = frames[kind];
  const bool receiver_port = kind >= 8;
  for (int k = 0; k < n; ++k) {
    const unsigned char b = in[k];
    bool candidate = false;
    switch (f.bin_level) {
      case 0:
        if (b == 'w') f.bin_level = 1;
        else candidate = true;
        --f.bin_remain;
        break;
      case 1:
        if (b >= '0' && b <= '9') f.bin_level = 2;
        --f.bin_remain;
        break;
      case 2:
        if (b >= '0' && b <= '9') {
          // Fifteen more bytes pass unexamined, so a 2 or 3 among the binary coordinates is not
          // taken for a frame mark; the sixteenth is a candidate again.
          f.bin_level = 3;
          f.bin_remain = 16;
        } else {
          --f.bin_remain;
        }
        break;
      default:
        if (f.bin_remain <= 1) {
          f.bin_level = 0;
          candidate = true;
        }
        --f.bin_remain;
        break;
    }
    bool starts = false, ends = false;
    if (receiver_port) {
      starts = k == 0;
      ends = k == n - 1;
    } else {
      starts = candidate && b == stx;
      ends = candidate && b == etx;
    }
    if (starts) {
      if (!receiver_port) f.bin_level = f.bin_remain = 0;
      f.buff_filling = 1;
      f.buff_ind = 0;
      std::memset(f.XBYT_dG430_use, 0, sizeof f.XBYT_dG430_use);
    }
    // Runs before b is stored, so the length leaves out the closing byte. The opening stx sits at
    // index 0, which is why decoding starts at 1.
    if (ends && f.buff_filling) {
      f.buff_filling = 0;
      if (receiver_port) scan_receiver_commands(kind, f.XBYT_dG430_use, f.buff_ind);
      else decode_430_type1_type2(f.buff_ind, unit, f.XBYT_dG430_use);
    }
    // The index stops at the last slot, so an overlong message keeps overwriting that byte instead
    // of running past the buffer.
    if (f.buff_ind <= buffer_last) f.XBYT_dG430_use[f.buff_ind] = b;
    if (f.buff_ind != buffer_last) ++f.buff_ind;
  }
}
