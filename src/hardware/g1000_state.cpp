#include "hardware/g1000_state.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fm/flt.h"
#include "hardware/g1000_taws.h"
#include "hardware/hard.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"

g1000_class g1000;
g1000_port_set g1000_ports;

namespace {

constexpr int equipment[] = {56, 57, 60, 61, 62, 64, 65, 66, 110, 112};

void put16(unsigned char* p, unsigned v)
{
  p[0] = static_cast<unsigned char>(v & 0xFF);
  p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}
void put32(unsigned char* p, std::uint32_t v)
{
  for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>((v >> (8 * k)) & 0xFF);
}
void putf(unsigned char* p, float f)
{
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  put32(p, u);
}

// A COM frequency in 10 kHz units as kHz, its last digit naming the 25 kHz step.
std::uint32_t com_khz(int f)
{
  int d = f % 10;
  if (d == 2) d = 25;
  else if (d == 5) d = 50;
  else if (d == 7) d = 75;
  return static_cast<std::uint32_t>((f / 10) * 100 + d);
}

void set_gia_per_frame(int n)
{
  unsigned char* g = g1000.gia[n].bytes;
  const flt_class& f = flt[0];
  put16(g + 0, 7);
  put16(g + 2, 0);
  put32(g + 4, com_khz(f.com_freq[n * 2]));
  const int rx = n == 0 ? navi_nav1 : navi_nav2;
  unsigned flags = g1000.nav_ident_tone[n] ? 0x1F : 0x0F;
  if (navi.nav1_fromto[rx][0] == 0) flags += 0x100;
  if (navi.nav_type[rx] == 3) flags += 0x200;
  put16(g + 8, flags);
  put32(g + 12, static_cast<std::uint32_t>(navi.nav_freq[n * 2] * 10));
  std::memset(g + 20, 0, 8);
  std::strncpy(reinterpret_cast<char*>(g + 20), navi.navaid_id[rx], 7);
  putf(g + 28, navi.nav1_dme_dist_m[rx] * 1852.0f);
  putf(g + 32, navi.nav1_dme_speed_kts[rx] * 0.5144445f);
  put32(g + 36, static_cast<std::uint32_t>(static_cast<std::int32_t>(navi.nav1_dme_time_secs[rx] * 60.0f)));
  g[40] = 1;
}

void identification()
{
  std::memset(g1000.ident, 0, sizeof g1000.ident);
  std::strncpy(reinterpret_cast<char*>(g1000.ident), hard.g1000_gia_part, 15);
  std::strncpy(reinterpret_cast<char*>(g1000.ident + 16), hard.g1000_gia_vers, 7);
  std::memcpy(g1000.ident + 24, "GIASIM", 7);
  put32(g1000.ident + 108, hard.g1000_waas ? 4 : 3);
  put32(g1000.ident + 112, 15);
}

}  // namespace

int g1000_gdu_version() { return std::atoi(hard.g1000_gdu_vers); }

std::uint32_t g1000_unit_address()
{
  in_addr a{};
  if (inet_pton(AF_INET, hard.g1000_unit_ip, &a) != 1) return 0;
  return ntohl(a.s_addr);
}

void g1000_rebuild_state()
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  for (int n : equipment) g1000.working[n] = f.broken(0, n, 0) ? 0 : 1;
  g1000.avionics_available = !f.broken(1, 493, 0) || xtim.total_flight_time < 0.1f;
  g1000.autopilot_mode = otto.autopilot_mode;
  for (int n = 0; n < 2; ++n) set_gia_per_frame(n);
  identification();
  if (g1000.avionics_available) do_G1000_taws();
}
