#pragma once
// Snapshot exchange with the networked machines: one countdown per aircraft
// slot and connection index decides which aircraft goes to which peer next,
// so that every peer gets its updates at its own rate.
#include <array>
#include <cstddef>

#include "net/inet.h"
#include "sim/shot_struct.h"
#include "sim/snap.h"

inline constexpr std::size_t ipho_bytes = 92;  // the phone app's summary
inline constexpr int ipho_values = 23;
static_assert(ipho_bytes == 4 * ipho_values);

// Seconds until each slot and connection pair is due; due below 0.
extern float hold_time[snap_slots][inet_connections];
// The record being sent.
extern shot_struct snap_send;

// Once per frame: every countdown of the slots in use runs down by the
// smoothed frame period.
void snap_net_per_frame();

// Whether the peer at this connection index gets this slot's aircraft.
bool snap_net_allowed(int slot, int connection);

struct snap_net_pair {
  int slot = -1;  // -1: nothing due
  int connection = -1;
};
// The most overdue pair of an active connection and an aircraft it gets
// (slot 0, or an occupied slot); the first visited wins a tie.
snap_net_pair snap_net_due_pair();

// The next countdown of a pair just served; r and r2 are uniform in [0, 1).
// Never shorter than half a frame.
float snap_net_restart(int slot, int connection, float r, float r2, float frame_period);

// The phone app's summary of the user's aircraft: 23 little-endian floats.
void snap_net_ipho(unsigned char out[ipho_bytes]);

struct snap_net_message {
  const char* label = nullptr;  // null: this index gets no message
  std::size_t length = 0;
  std::array<unsigned char, shot_bytes> bytes{};
};
// Builds the message for a slot and connection index: the slot's record
// as "SNAP" (or "EFIS" for the instrument desktops), or the "IPHO" summary.
void snap_net_build(int slot, int connection, snap_net_message& message);
