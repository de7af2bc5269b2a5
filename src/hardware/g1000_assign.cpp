#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "hardware/g1000_link.h"
#include "hardware/g1000_receive.h"
#include "hardware/g1000_send.h"
#include "hardware/g1000_sockets.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"
#include "hardware/hard.h"
#include "net/inet.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr int read_size = 2048;
constexpr unsigned char ack_flag = 0x80;
constexpr double bam_to_deg = 180.0 / 2147483648.0;

float bam_degrees(const unsigned char* p)
{
  double d = static_cast<std::int32_t>(g1000_get32(p)) * bam_to_deg;
  while (d < 0.0) d += 360.0;
  while (d >= 360.0) d -= 360.0;
  return static_cast<float>(d);
}

int khz_to_radio(std::uint32_t khz) { return static_cast<int>(khz / 10); }

unsigned char old_hit[2] = {};
int was_vfr = 0, prev_code = 0, prev_code_taken = 0;

void acknowledge(const unsigned char* frame)
{
  const std::uint32_t source = g1000_get32(frame);
  for (std::uint32_t unit : {g1000_pfd, g1000_mfd}) {
    if (!(source & unit)) continue;
    unsigned char ack[16] = {};
    g1000_put32(ack, g1000_get32(frame + 4));
    g1000_put32(ack + 4, unit);
    ack[8] = ack_flag;
    g1000_put16(ack + 12, g1000_get16(frame + 12));
    g1000_send_to_unit(ack, 16);
  }
}

void transponder_request(const unsigned char* p)
{
  unsigned char* req = g1000.xpdr_request;
  std::memcpy(req, p, 16);
  g1000_put16(req + 14, 1200);
  flt_class& f = flt[0];
  const int vfr = p[1];
  if (vfr != was_vfr) {
    was_vfr = vfr;
    if (!prev_code_taken) prev_code = f.transponder_code, prev_code_taken = 1;
    if (vfr) {
      g1000_put16(req + 12, 1200);
      prev_code = f.transponder_code;
    } else {
      g1000_put16(req + 12, static_cast<unsigned>(prev_code));
    }
  }
  unsigned char mode = req[0];
  if (mode == 4) mode = 2;
  if (mode == 5) mode = 3;
  unsigned char* st = g1000.xpdr_state;
  st[0] = static_cast<unsigned char>(vfr);
  g1000_put16(st + 2, 1200);
  st[4] = mode;
  g1000_put16(st + 6, g1000_get16(req + 12));
  f.transponder_code = g1000_get16(req + 12);
  const int modes[] = {2, 3, 1, 5};
  if (mode <= 3) f.transponder_mode = modes[mode];
}

void on_edge(int which, unsigned char v, int& flag, bool restart)
{
  if (old_hit[which] == 0 && v != 0) {
    if (restart) flag = 1;
    else flag = !flag;
  }
  old_hit[which] = v;
}

}  // namespace

void grab_auto_keys(std::uint32_t bits)
{
  for (int i = 0; i < 14; ++i) {
    if (!(bits & (1u << i))) continue;
    switch (i) {
      case 0:
        if (otto.disconnect_time > -999.0f) {
          otto.disconnect_time = -999.0f;
          break;
        }
        if (otto.autopilot_mode == 2) {
          otto.autopilot_mode = 1;
          otto.autothrottle_enabled = 0;
        } else {
          otto.autopilot_mode = 2;
        }
        break;
      case 1: flt[0].yaw_damper_on = !flt[0].yaw_damper_on; break;
      default: break;
    }
  }
}

void parse_packet(int msg_class, int id, const unsigned char* p, int length, char)
{
  flt_class& f = flt[0];
  const int ver = g1000_gdu_version();
  auto u32 = [&](int at) { return at + 4 <= length ? g1000_get32(p + at) : 0u; };
  auto u8 = [&](int at) { return at < length ? p[at] : static_cast<unsigned char>(0); };
  switch (msg_class) {
    case 0:
      if (id == 175 && u8(0) == 0x22) g1000.nav_ident_tone[0] = !g1000.nav_ident_tone[0];
      if (id == 182 && u8(0) == 0x22) g1000.nav_ident_tone[1] = !g1000.nav_ident_tone[1];
      if (id == 178 && ver == 701) navi.nav_freq[0] = khz_to_radio(u32(0));
      if (id == 185 && ver == 701) navi.nav_freq[2] = khz_to_radio(u32(0));
      break;
    case 1:
      if ((id == 6 || id == 7 || id == 42) && length >= 4) grab_auto_keys(u32(0));
      if (id == 8 && length >= 4) otto.altitude = g1000_getf(p) * 3.28084f;
      if (id == 10 && length >= 4) indi.baro_set_in_hg_pilot = g1000_getf(p) * 0.029528743f * 0.01f;
      if (id == 18 && length >= 4) otto.heading_mag = bam_degrees(p);
      if (id == 255 && ver == 600) navi.nav_freq[0] = khz_to_radio(u32(0));
      if (id == 262 && ver == 600) navi.nav_freq[2] = khz_to_radio(u32(0));
      if (id == 539 && ver == 701) f.com_freq[0] = khz_to_radio(u32(0));
      if (id == 547 && ver == 701) f.com_freq[2] = khz_to_radio(u32(0));
      break;
    case 2:
      if (id == 23 && ver == 600) f.com_freq[0] = khz_to_radio(u32(0));
      if (id == 28 && ver == 600) f.com_freq[2] = khz_to_radio(u32(0));
      if (id == 210 && u8(0) == 0x20) CMND_press_once(cmnd.get_cmnd_by_name("sim/transponder/transponder_ident"));
      if (id == 212 && length >= 16) transponder_request(p);
      if (id == 290) on_edge(0, u8(0), g1000.terrain_test_request, false);
      if (id == 291) on_edge(1, u8(0), g1000.terrain_test_request, true);
      break;
    default: break;
  }
}

void ASSIGN_G1000_VARS()
{
  if (flt.empty()) return;
  std::lock_guard<std::mutex> guard(g1000_g430_data_lock);
  g1000_open_sockets();
  unsigned char read_buffer[read_size];
  for (int which = 0; which < 2; ++which) {
    long n;
    while ((n = g1000_read_from_unit(which, read_buffer, read_size)) > 0) {
      if (n < g1000_header_bytes || read_buffer[10] != 0) continue;
      const int flags = read_buffer[8];
      for (long at = g1000_header_bytes; at + 8 <= n;) {
        const int id = g1000_get16(read_buffer + at);
        const int len = g1000_get16(read_buffer + at + 2);
        if (at + 8 + len > n) break;
        parse_packet(flags & 0x0F, id, read_buffer + at + 8, len, 0);
        at += 8 + len;
      }
      if ((flags & 0x30) != 0x30) acknowledge(read_buffer);
    }
  }
  g1000_rebuild_state();
}
