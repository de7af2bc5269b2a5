/*
 * Drains the frames waiting from two units on the main thread, passes each sub-message to
 * parse_packet and then answers the frame. The data lock is held throughout, so the link thread
 * cannot send in between. g1000_rebuild_state runs once, after both units are drained.
 */
#include <cstdint>
#include <mutex>

#include "fm/flt.h"
#include "hardware/g1000_link.h"
#include "hardware/g1000_receive.h"
#include "hardware/g1000_send.h"
#include "hardware/g1000_sockets.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"

namespace {

constexpr int read_size = 2048;
constexpr unsigned char ack_flag = 0x80;

// Swaps the roles: the frame's second word becomes the first, and the source unit the second. A
// source with both unit bits set gets two acks.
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

}  // namespace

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
      // Frames with both 0x10 and 0x20 set get no answer; flags of 0x21 do.
      if ((flags & 0x30) != 0x30) acknowledge(read_buffer);
    }
  }
  g1000_rebuild_state();
}
