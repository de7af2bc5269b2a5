// Snapshots of whole aircraft from peers, masters and students.
#include <algorithm>
#include <cstring>
#include <string>

#include <arpa/inet.h>

#include "net/inet.h"
#include "net/inet_peer_log.h"
#include "net/inet_roles.h"
#include "net/net_handlers.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "ui/wins.h"

// Both handlers below decode into this one record, so it holds the latest one that passed the size
// and finite checks.
shot_struct snap_rcv;

namespace {

constexpr int address_request_index = 75;
constexpr int single_student_console = 62;
constexpr int multi_student_console = 63;
constexpr int aircraft_window = 8;
constexpr int max_slot = snap_slots - 1;
constexpr float blend_half = 0.5f;

std::string dotted(std::uint32_t host_order)
{
  in_addr a{};
  a.s_addr = htonl(host_order);
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

// Returns the index in the whole table, not the offset within the range, or -1. strnlen bounds the
// read for an address text that fills its field without a NUL.
int first_entry(const std::string& ip, inet_range range)
{
  for (int k = range.first; k <= range.last; ++k) {
    if (!inet.is_active(k)) continue;
    if (ip == std::string(inet.entry_ip(k), strnlen(inet.entry_ip(k), inet_ip_text_size))) return k;
  }
  return -1;
}

// With 3 slots in use, a count of 2 changes nothing and a count of 5 makes it 5, up to snap_slots.
void raise_slots_in_use(int count) { stg.num_acf = std::clamp(std::max(stg.num_acf, count), 0, snap_slots); }

}  // namespace

// Picks the slot a peer's aircraft goes to: default_slot, unless the sender's index calls for a
// lookup of its address among the players or masters. Returns -1 when that lookup, the slot range
// or the sender's index fails.
int transmitting_p_on_this_machine(int sender_index, std::uint32_t sender_ip, int default_slot)
{
  const std::string ip = dotted(sender_ip);
  int p = default_slot;
  if (inet_players.holds(sender_index) || sender_index == address_request_index) {
    const int k = first_entry(ip, inet_players);
    if (k < 0) return -1;
    // Index 0 gives slot 1, so a peer found here never takes slot 0.
    p = k + 1;
  }
  if (sender_index == multi_student_console && inet_any_in_use(inet_masters)) {
    const int k = first_entry(ip, inet_masters);
    if (k < 0) return -1;
    // Masters count from their own first entry, so the first one maps to slot 0.
    p = k - inet_masters.first;
    raise_slots_in_use(p + 1);
  }
  // Checked after the lookups, since k + 1 or the offset can also pass the last slot.
  if (p < 0 || p > max_slot) {
    inet_peer_log("Out of range p_us! (" + std::to_string(p) + " from " + ip + ")");
    return -1;
  }
  const bool possible = (sender_index >= 0 && sender_index <= inet_visuals.last) ||
                        sender_index == single_student_console || sender_index == multi_student_console ||
                        sender_index == address_request_index;
  if (!possible) {
    inet_peer_log("Snapshot came from someone sending to an impossible IP type! seltype_from=" +
                  std::to_string(sender_index) + " ip from: " + ip);
    return -1;
  }
  if (wins.cur_win != aircraft_window) raise_slots_in_use(p + 1);
  return p;
}

void handle_SNAP(const inet_message& m)
{
  if (m.len != shot_bytes) {
    util_load_struct(m.label, m.len, shot_bytes, nullptr, nullptr);
    return;
  }
  // A record whose numbers are not all finite would carry NaNs into the
  // flight state; it is dropped like one of the wrong size.
  if (!shot_bytes_finite(m.payload, 0)) {
    inet_peer_log("A snapshot from " + m.from_ip + " holds numbers that are not finite; ignored.");
    return;
  }
  shot_from_bytes(m.payload, snap_rcv);
  const float lat = static_cast<float>(snap_rcv.dobs[0]);
  const float lon = static_cast<float>(snap_rcv.dobs[1]);
  const int slot = snap_rcv.byts[0];
  // Comparisons with NaN are false, so a NaN would pass here; the finite check above has to come
  // first.
  if (lat < -90.0f || lat > 90.0f || lon < -180.0f || lon > 180.0f || slot > max_slot) return;
  const int p = transmitting_p_on_this_machine(m.index, m.from_ip_host, slot);
  if (p < 0) return;
  snap[static_cast<std::size_t>(p)].snap_recall(p, snap_rcv, snap_rcv, blend_half, snap_use_network);
}

// The record is kept for the instrument apps' sake; nothing flies from it.
void handle_EFIS(const inet_message& m)
{
  if (m.len != shot_bytes) {
    util_load_struct(m.label, m.len, shot_bytes, nullptr, nullptr);
    return;
  }
  if (shot_bytes_finite(m.payload, 0)) shot_from_bytes(m.payload, snap_rcv);
}
