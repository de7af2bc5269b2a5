/*
 * Fills the binary record that the link sends for one of two receiver units, converting simulator
 * values to the scales used on the wire. set_gia_per_frame writes the radio, DME and glideslope
 * blocks from navi and flt[0], and then gps_blocks adds position and velocity. Fields sit at fixed
 * byte offsets, which must agree with the offsets and lengths in SEND_G1000_VARS. Separately,
 * g1000_gps_approach_flag sets the flag that lets glideslope data go out.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fm/flt.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

constexpr float to_bam16 = 182.04445f;  // degrees to 16-bit binary-angle units
constexpr float deg_to_rad = 0.017453294f;
constexpr float mps_per_kt = 0.5144445f;
constexpr int fail_gps1 = 60, fail_waas = 65;
constexpr int type_vor = 3, type_loc = 4, type_loc2 = 5, type_ils = 10;

// Offsets of the blocks and their fields within a unit record.
constexpr int com_at = 0, nav_at = 8, dme_at = 28, gs_at = 44;
constexpr int fix_at = 52, integrity_at = 112, navigation_at = 152;

// A COM frequency in 10 kHz units as kHz, its last digit naming the 25 kHz step.
std::uint32_t com_khz(int f)
{
  // 12802 gives 1280 * 100 + 25 = 128025, and 11895 gives 118950.
  int d = f % 10;
  if (d == 2) d = 25;
  else if (d == 5) d = 50;
  else if (d == 7) d = 75;
  return static_cast<std::uint32_t>((f / 10) * 100 + d);
}

float wrap180(float d)
{
  while (d < -180.0f) d += 360.0f;
  while (d > 180.0f) d -= 360.0f;
  return d;
}

// A 16-bit binary angle or count: half a turn and more wrap round, as the
// units read them, rather than overflowing the signed field.
void put_i16(unsigned char* p, float v)
{
  g1000_put16(p, static_cast<unsigned>(static_cast<std::int32_t>(v)) & 0xFFFFu);
}

void put_f64(unsigned char* p, double v)
{
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  g1000_put32(p, static_cast<std::uint32_t>(u & 0xFFFFFFFFu));
  g1000_put32(p + 4, static_cast<std::uint32_t>(u >> 32));
}

// Below 1 knot the track follows the AHRS heading, above 2 knots it is the
// true track over the ground, in radians true.
float ground_track(const flt_class& f)
{
  const float H = indi.attitude[navi.instrument_side == 1 ? 1 : 0][0];
  const float M = f.magpsi - f.psi;  // magnetic minus true
  const float w = std::clamp(f.groundspeed / mps_per_kt - 1.0f, 0.0f, 1.0f);
  // Wrapping the difference blends the short way round: with H at 350, a magnetic track of 10 and
  // 1.5 knots, d is 20 and w is 0.5, so the track is 360, brought to 0 below.
  const float d = wrap180(f.hpath + M - H);
  float track = H + d * w;
  while (track < 0.0f) track += 360.0f;
  while (track >= 360.0f) track -= 360.0f;
  return wrap180(track - M) * deg_to_rad;
}

// Plain numbers here are offsets from the start of the record, not of a block. Bytes 115 to 119
// and 140 to 143 are filled by gps_status from the display units' messages, so this must write
// around them and not clear the record.
void gps_blocks(int n, unsigned char* g)
{
  const flt_class& f = flt[0];
  const bool gps_failed = f.broken(1, fail_gps1 + n, 0) != 0;
  const float track = ground_track(f);
  // Feet a minute to metres a second: 500 becomes 2.54.
  const float vs = f.vh_ind_fpm * 0.00508f;
  const double lat = f.lat_deg * deg_to_rad, lon = f.lon_deg * deg_to_rad;
  const float vel[3] = {f.local_vx, -f.local_vz, f.local_vy};  // east, north, up

  g[fix_at + 1] = f.broken(1, fail_waas, 0) ? 0x90 : 0;
  g1000_put16(g + 56, 4);
  g1000_put16(g + 60, 7);
  g1000_putf(g + 72, f.groundspeed);
  g1000_putf(g + 76, track);
  g1000_putf(g + 80, vs);
  g1000_putf(g + 84, f.ele_mtr);
  put_f64(g + 88, lat);
  put_f64(g + 96, lon);

  g[integrity_at + 2] = gps_failed ? 0x18 : 0;
  g1000_putf(g + 120, 0.7f);
  g1000_putf(g + 128, gps_failed ? 32767.0f : 0.0f);
  g1000_putf(g + 148, gps_failed ? 32767.0f : 0.0f);

  g[navigation_at] = 1;
  g[153] = f.groundspeed > mps_per_kt ? 1 : 0;
  g[156] = g[157] = 1;
  g1000_put16(g + 184, 3);
  g1000_put16(g + 186, 2);
  g1000_putf(g + 188, f.ele_mtr);
  g1000_putf(g + 208, f.groundspeed);
  g1000_putf(g + 212, track);
  for (int k = 0; k < 3; ++k) {
    g1000_putf(g + 216 + 4 * k, vel[k]);
    g1000_putf(g + 292 + 4 * k, vel[k]);
  }
  put_f64(g + 260, lat);
  put_f64(g + 268, lon);
}

}  // namespace

// Takes 10 kHz units: 11030 is 110.30 MHz and passes, while 11040 fails because ILS channels have
// an odd first decimal.
bool g1000_is_ils(int freq)
{
  if (freq < 10810 || freq > 11195) return false;
  const int h = freq % 100;
  for (int d : {10, 15, 30, 35, 50, 55, 70, 75, 90, 95})
    if (h == d) return true;
  return false;
}

// n is 0 or 1. Frequencies sit in every second slot, so unit 1 reads com_freq[2] and nav_freq[2],
// while the receiver's results are indexed by rx.
void set_gia_per_frame(int n, gia_data_type* record)
{
  unsigned char* g = record->bytes;
  const flt_class& f = flt[0];
  const int rx = n == 0 ? navi_nav1 : navi_nav2;
  const int type = navi.nav_type[rx];
  g1000_put16(g + com_at, 7);
  g1000_put16(g + com_at + 2, 0);
  g1000_put32(g + com_at + 4, com_khz(f.com_freq[n * 2]));

  unsigned flags = g1000.nav_ident_tone[n] ? 0x1F : 0x0F;
  if (navi.nav1_fromto[rx][0] == 0) flags += 0x100;
  if (type == type_vor) flags += 0x200;
  g1000_put16(g + nav_at, flags);
  g1000_put32(g + nav_at + 4, static_cast<std::uint32_t>(navi.nav_freq[n * 2] * 10));
  g1000_put16(g + nav_at + 8, 0);
  // The reciprocal of the bearing goes out: 90 becomes 270, wraps to -90 and is sent as -16384.
  if (type == type_vor) put_i16(g + nav_at + 10, wrap180(navi.nav1_bearing_deg_mag[rx] + 180.0f) * to_bam16);
  if (type == type_loc || type == type_loc2 || type == type_ils)
    put_i16(g + nav_at + 10, navi.nav1_hdef_dot[rx][0] * 32.0f * to_bam16);
  std::memset(g + nav_at + 12, 0, 8);
  // Copying at most 7 characters into 8 cleared bytes leaves the last one zero, so the name is
  // always terminated.
  std::strncpy(reinterpret_cast<char*>(g + nav_at + 12), navi.navaid_id[rx], 7);

  g1000_putf(g + dme_at, navi.nav1_dme_dist_m[rx] * 1852.0f);
  g1000_putf(g + dme_at + 4, navi.nav1_dme_speed_kts[rx] * mps_per_kt);
  const auto dme_secs = static_cast<std::int32_t>(navi.nav1_dme_time_secs[rx] * 60.0f);
  g1000_put32(g + dme_at + 8, static_cast<std::uint32_t>(dme_secs));
  g[dme_at + 12] = 1;

  g1000_put16(g + gs_at, 7);
  g1000_put16(g + gs_at + 2, 0);
  if (type == type_ils || ((type == type_loc || type == type_loc2) && !g1000_is_ils(navi.nav_freq[n * 2])))
    put_i16(g + gs_at + 4, navi.nav1_vdef_dot[rx][0] * 20.0f * to_bam16);

  gps_blocks(n, g);
}

// A NAV source counts by its receiver type alone. A GPS source, 4 or 5, needs type 21 and then
// passes on gps_has_glideslope. With another selector value the flag is 0.
void g1000_gps_approach_flag()
{
  const int src = navi.hsi_selector[navi.instrument_side == 1 ? 1 : 0];
  int flag = 0;
  if (src == 0 || src == 1) flag = navi.nav_type[src] == 6 || navi.nav_type[src] == type_ils;
  if (src == 4 || src == 5) flag = navi.nav_type[navi_gps1 + src - 4] == 21 ? navi.gps_has_glideslope : 0;
  g1000.gps_approach = flag;
}
