/*
 * Builds and sends the frames that feed the display units. SEND_G1000_VARS runs in the link
 * thread's pass with the data lock held, and a counter decides which messages are due on a call.
 * Apart from the heartbeat, they go through send_iop, which wraps one payload in a frame header
 * and a sub-message header. There is a single write_buffer, so a frame must be sent before the
 * next is begun. Device blocks are copied straight out of the records in g1000, so their layout in
 * memory is the layout on the wire.
 */
#include "hardware/g1000_send.h"

#include <cmath>
#include <cstring>

#include "hardware/g1000_sockets.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"
#include "hardware/hard.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"

namespace {

unsigned char write_buffer[2048];
// Starts at -1 so that the first call lands on 0, where every rate is due.
int counter = -1;

constexpr unsigned char source_any = 0xFF;
constexpr unsigned char kind_message = 0x20, kind_heartbeat = 0x10;


// Clearing first leaves the header fields not set here at zero. body counts only the bytes that
// follow the header.
void header(std::uint32_t dest, unsigned char flags, unsigned body)
{
  std::memset(write_buffer, 0, g1000_header_bytes);
  g1000_put32(write_buffer, source_any);
  g1000_put32(write_buffer + 4, dest);
  write_buffer[8] = flags;
  g1000_put16(write_buffer + 14, body);
}

long send_bytes(int n) { return g1000_send_to_unit(write_buffer, n); }

void send_u8(std::uint32_t dest, std::uint16_t id, std::uint8_t cls, unsigned char v) { send_iop(dest, id, cls, &v, 1); }
void send_u16(std::uint32_t dest, std::uint16_t id, std::uint8_t cls, unsigned v)
{
  unsigned char b[2];
  g1000_put16(b, v);
  send_iop(dest, id, cls, b, 2);
}
void send_u32(std::uint32_t dest, std::uint16_t id, std::uint8_t cls, std::uint32_t v)
{
  unsigned char b[4];
  g1000_put32(b, v);
  send_iop(dest, id, cls, b, 4);
}

// Has no sub-message header: five body bytes, a 1 and a zero word, follow the 16 header bytes,
// which makes 21.
void heartbeat(std::uint32_t dest)
{
  header(dest, kind_heartbeat, 5);
  write_buffer[16] = 1;
  g1000_put32(write_buffer + 17, 0);
  send_bytes(21);
}

// Sends the active variables of one rate, each as its own 4-byte message. A kind that
// g1000_encode_var rejects is skipped, because p is then left unset.
void send_vars(int rate, std::uint8_t cls)
{
  for (int k = 0; k < g1000.var_count && k < g1000_vars; ++k) {
    unsigned char p[4];
    if (!g1000.var_active[k] || g1000.var_rate[k] != rate) continue;
    if (!g1000_encode_var(g1000.var_kind[k], g1000.var_value[k], p)) continue;
    send_iop(g1000_pfd, static_cast<std::uint16_t>(g1000.var_id[k]), cls, p, 4);
  }
}

bool works(int n) { return g1000.working[n] != 0; }
const unsigned char* gia(int n, int offset) { return g1000.gia[n].bytes + offset; }

// Offsets of the blocks within a unit record.
constexpr int com_at = 0, nav_at = 8, dme_at = 28, gs_at = 44, fix_at = 52, integrity_at = 112, navigation_at = 152,
              second_sats_at = 308, waas_at = 468;

void status_bytes()
{
  struct route {
    std::uint16_t pfd, mfd;  // 0: not sent to that unit
  };
  // The position picks the byte: entry b carries g1000.status[b], so the order here must follow
  // that array.
  constexpr route routes[g1000_status_bytes] = {{0x1E3, 0x1E3}, {0x1E4, 0x1E4}, {0x11C, 0}, {0, 0x11D},
                                               {0xAF, 0xAF},   {0xB0, 0xB0},   {0x137, 0x137}, {0x96, 0x96}};
  for (int b = 0; b < g1000_status_bytes; ++b) {
    if (routes[b].pfd) send_u8(g1000_pfd, routes[b].pfd, 1, g1000.status[b]);
    if (routes[b].mfd) send_u8(g1000_mfd, routes[b].mfd, 1, g1000.status[b]);
  }
}

// Sends the value 2 in 88 messages: the 10 pairs, and 39 from each id range, since both ranges
// leave one id out.
void once_a_second_fixed()
{
  struct pair {
    std::uint32_t dest;
    std::uint16_t id;
  };
  constexpr pair pairs[] = {{0x800, 0x10B}, {0x400, 0xBF},   {g1000_pfd, 0x5D}, {g1000_mfd, 0x5D}, {g1000_pfd, 0x3D},
                            {g1000_pfd, 0x54}, {g1000_pfd, 0x58}, {g1000_pfd, 0x5C}, {g1000_pfd, 0x151}, {g1000_mfd, 0x151}};
  for (const pair& p : pairs) send_u8(p.dest, p.id, 2, 2);
  for (int id = 0x6F; id <= 0x96; ++id)
    if (id != 0x8A) send_u8(g1000_pfd, static_cast<std::uint16_t>(id), 2, 2);
  for (int id = 0x97; id <= 0xBE; ++id)
    if (id != 0xB2) send_u8(g1000_mfd, static_cast<std::uint16_t>(id), 2, 2);
}

}  // namespace

bool g1000_encode_var(int kind, float value, unsigned char out[4])
{
  switch (kind) {
    case 1: {
      double d = value;
      while (d < 0.0) d += 360.0;
      while (d > 360.0) d -= 360.0;
      // The product needs 64 bits: 90 gives 0x40000000, but 270 is already past the signed 32-bit
      // range, and 360 gives 2^32, which the mask turns into 0.
      const auto bam = static_cast<std::int64_t>(d * (2147483648.0 / 180.0));
      g1000_put32(out, static_cast<std::uint32_t>(bam & 0xFFFFFFFF));
      return true;
    }
    case 2:
    // The fraction is cut off, not rounded: 2.9 is sent as 2 and -2.9 as -2.
    case 3: g1000_put32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(value))); return true;
    case 4:
    case 5: std::memcpy(out, &value, 4); return true;
    default: return false;
  }
}

// The size is checked before the buffer is touched, so a payload that is too long returns -1 with
// nothing sent. The class is added to the message flag, so class 2 goes out as 0x22. The payload
// starts at byte 24, after both headers.
long send_iop(std::uint32_t dest, std::uint16_t id, std::uint8_t msg_class, const unsigned char* payload, int length)
{
  if (length + g1000_header_bytes + g1000_submsg_header_bytes > g1000_frame_max) {
    __MACIBM_alert(0, "send_iop too large!", "", "", "", t_crash, "RozIvoVuzo/g1000", 207);
    return -1;
  }
  header(dest, static_cast<unsigned char>(kind_message + msg_class), static_cast<unsigned>(length + g1000_submsg_header_bytes));
  g1000_put16(write_buffer + 16, id);
  g1000_put16(write_buffer + 18, static_cast<unsigned>(length));
  write_buffer[20] = 1;
  write_buffer[21] = 1;
  g1000_put16(write_buffer + 22, 0);
  if (length > 0) std::memcpy(write_buffer + 24, payload, static_cast<size_t>(length));
  return send_bytes(length + 24);
}

// Makes up satellite records from randrat, which must hold at least 30 values because the second
// figure is read 15 places on. The sizes follow from the loops: 16 + 12 * 12 = 160, 2 + 15 * 6 =
// 92 and 12 + 15 * 8 = 132.
void send_sats()
{
  const float* r = randrat;
  if (!hard.g1000_waas) {
    unsigned char t[160] = {};
    for (int k = 4; k < 16; ++k) t[k] = 1;
    for (int k = 0; k < 12; ++k) {
      unsigned char* c = t + 16 + 12 * k;
      c[0] = 1, c[2] = 6;
      g1000_put16(c + 4, 40);
      g1000_put16(c + 6, static_cast<unsigned>(static_cast<std::int16_t>(r[k] * 81.0f + 10.0f)));
      g1000_put16(c + 8, static_cast<unsigned>(r[k + 15] * 360.0f));
    }
    send_iop(g1000_pfd, 0xD9, 1, t, 160);
    send_iop(g1000_mfd, 0xEA, 1, t, 160);
    return;
  }
  unsigned char a[92] = {1, 8};
  for (int i = 0; i < 15; ++i) {
    unsigned char* c = a + 2 + 6 * i;
    // A ratio of 0.5 gives 50 here, and 0.5 in the second figure gives 180 below.
    c[0] = static_cast<unsigned char>(r[i] * 81.0f + 10.0f);
    c[1] = static_cast<unsigned char>(i + 1);
    g1000_put16(c + 2, static_cast<unsigned>(r[i + 15] * 360.0f));
  }
  send_iop(g1000_pfd, 0x98, 0, a, 92);
  send_iop(g1000_mfd, 0x99, 0, a, 92);
  unsigned char b[132] = {0, 0, 8, 8};
  for (int i = 0; i < 15; ++i) {
    unsigned char* c = b + 12 + 8 * i;
    // A ratio of 0.5 gives 5000, whose low byte is 136, so 152 is sent.
    c[0] = static_cast<unsigned char>((static_cast<int>(r[i] * 10001.0f) & 0xFF) + 16);
    c[1] = static_cast<unsigned char>(i + 1);
    c[2] = 12, c[3] = 1;
  }
  send_iop(g1000_pfd, 0x9A, 0, b, 132);
  send_iop(g1000_mfd, 0x9B, 0, b, 132);
}

// g1000_g430_pass aims at a call every 0.025 s, or 40 a second. Divisor 2 thus means 20 times a
// second, 40 once a second, and the whole count of 200 takes 5 s. The tests are independent: on a
// count that several divide, all of those groups go out, in the order written.
void SEND_G1000_VARS()
{
  counter = (counter + 1) % 200;
  const int ver = g1000_gdu_version();
  const bool waas = hard.g1000_waas != 0;
  // gps_approach is set by g1000_gps_approach_flag from the source selected on the HSI, so
  // changing that source can stop the glideslope blocks.
  const bool gs = g1000.gps_approach && works(64);
  const bool afcs = works(110) && g1000.avionics_available;
  static const unsigned char zeros[52] = {};

  send_vars(0, 0);
  if (counter % 2 == 0) {
    if (ver == 600) {
      if (works(56)) send_iop(g1000_pfd, 0xFD, 1, gia(0, nav_at), 20);
      if (works(57)) send_iop(g1000_mfd, 0x104, 1, gia(1, nav_at), 20);
      if (gs) {
        send_iop(g1000_pfd, 0xEF, 1, gia(0, gs_at), 8);
        send_iop(g1000_mfd, 0xF1, 1, gia(1, gs_at), 8);
      }
      if (works(56)) send_iop(g1000_pfd, 0x16, 2, gia(0, com_at), 8);
      if (works(57)) send_iop(g1000_mfd, 0x1B, 2, gia(1, com_at), 8);
      if (afcs) send_iop(g1000_pfd, 0x32, 1, g1000.afcs, 28);
    }
    // Version 701 takes the same radio records under other classes and ids, and 36 bytes of the
    // afcs block instead of 28.
    if (ver == 701) {
      if (works(56)) {
        send_iop(g1000_pfd, 0xB0, 0, gia(0, nav_at), 20);
        if (works(57)) send_iop(g1000_mfd, 0xB7, 0, gia(1, nav_at), 20);
        if (gs) {
          send_iop(g1000_pfd, 0xAA, 0, gia(0, gs_at), 8);
          send_iop(g1000_mfd, 0xAB, 0, gia(1, gs_at), 8);
        }
      }
      if (works(56)) send_iop(g1000_pfd, 0x21A, 1, gia(0, com_at), 8);
      if (works(57)) send_iop(g1000_mfd, 0x222, 1, gia(1, com_at), 8);
      send_iop(g1000_pfd, 0x32, 1, g1000.afcs, 36);
    }
    if (g1000.autopilot_mode > 0 && afcs) send_iop(g1000_pfd, 0x34, 1, g1000.flight_director, 12);
  }
  if (counter % 4 == 0) {
    send_vars(1, 1);
    send_u32(g1000_pfd, 0x14E, 2, 0);
    send_u8(g1000_pfd, 0x14F, 2, 0);
    status_bytes();
  }
  if (counter % 8 == 0) {
    send_sats();
    if (works(62)) send_iop(g1000_pfd, 0xD5, 1, gia(0, dme_at), 16);
    if (works(62)) send_iop(g1000_mfd, 0xDA, 1, gia(1, dme_at), 16);
    if (waas) {
      if (works(60)) send_iop(g1000_pfd, 0x94, 0, gia(0, fix_at), 60);
      if (works(61)) send_iop(g1000_mfd, 0x95, 0, gia(1, fix_at), 60);
      if (works(60)) send_iop(g1000_pfd, 0x96, 0, gia(0, integrity_at), 40);
      if (works(61)) send_iop(g1000_mfd, 0x97, 0, gia(1, integrity_at), 40);
    }
  }
  if (counter % 10 == 0) {
    send_u8(g1000_gia2, 0x11, 2, 0);
    send_u8(g1000_gia1, 0x12, 2, 0);
    send_iop(0x400, 0xCE, 1, zeros, 52);
    send_iop(g1000_pfd, 0xC8, 2, g1000.traffic, 620);
    if (ver == 600) send_iop(g1000_pfd, 0x22, 2, g1000.marker600, 4);
    if (ver == 701) send_iop(g1000_pfd, 0x228, 1, g1000.marker701, 4);
  }
  if (counter % 20 == 0) {
    heartbeat(g1000_pfd);
    heartbeat(g1000_mfd);
    if (ver == 600) send_u16(g1000_pfd, 0xEC, 2, 0);
    if (ver == 701) {
      send_u16(g1000_pfd, 0x22A, 1, 0);
      send_u16(g1000_mfd, 0x22A, 1, 0);
    }
    send_iop(g1000_pfd, 0x1, 1, g1000.date_time, 8);
    send_iop(g1000_mfd, 0x2, 1, g1000.date_time, 8);
  }
  if (counter % 40 == 0) {
    once_a_second_fixed();
    // Without WAAS the position travels in the navigation block; with it, the fix block above
    // carries the position on every eighth call.
    if (!waas) {
      if (works(60)) send_iop(g1000_pfd, 0xDB, 1, gia(0, navigation_at), 156);
      if (works(61)) send_iop(g1000_mfd, 0xEC, 1, gia(1, navigation_at), 156);
      if (works(60)) send_iop(g1000_pfd, 0xD9, 1, gia(0, second_sats_at), 160);
      if (works(61)) send_iop(g1000_mfd, 0xEA, 1, gia(1, second_sats_at), 160);
    } else {
      // Clears bytes 476 to 479 just before the block is sent; the word that gps_status stored at
      // 470 is kept and goes out with it.
      for (gia_data_type& g : g1000.gia) g1000_put32(g.bytes + waas_at + 8, 0);
      if (works(60)) send_iop(g1000_pfd, 0x9C, 0, gia(0, waas_at), 12);
    }
    if (works(66)) {
      send_iop(g1000_pfd, 0xDC, 2, g1000.xpdr_state, 16);
      send_iop(g1000_pfd, 0xD5, 2, g1000.xpdr_request, 16);
    }
    send_iop(g1000_pfd, 0x1, 1, g1000.date_time, 8);
  }
  // Not tied to the counter: the state of both GPS receivers goes out on each call, 0 when working
  // and 4 when not.
  if (!waas) {
    send_u32(g1000_pfd, 0xDC, 1, works(60) ? 0 : 4);
    send_u32(g1000_mfd, 0xED, 1, works(61) ? 0 : 4);
  }
  if (counter % 80 == 0) {
    const unsigned char rec[4] = {0, 0x41, 0, 0};
    send_iop(g1000_pfd, 0xC, 2, rec, 4);
  }
  if (counter == 0) {
    send_iop(g1000_pfd, 0x2B, 2, g1000.ident, 116);
    send_iop(g1000_mfd, 0x4B, 2, g1000.ident, 116);
  }
}
