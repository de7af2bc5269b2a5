/*
 * Decides which networked peer hears about which aircraft next, then builds and sends that one
 * message. Each slot and connection pair has a countdown in hold_time: snap_net_per_frame lowers
 * it, snap_net_due_pair picks the lowest one below zero and snap_net_restart sets it again.
 * snap_net_build then encodes either a full record, by way of the shared snap_send, or the short
 * summary. At most one message leaves per snap_net_per_acf call, so pairs left waiting sink
 * further below zero and gain priority.
 */
#include "sim/snap_net.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "utl/le_bytes.h"

float hold_time[snap_slots][inet_connections];
shot_struct snap_send;

namespace {

// Connection index roles of the address table.
constexpr int last_multiplayer = 18;
constexpr int first_external_visual = 19;
constexpr int last_external_visual = 38;
constexpr int single_student_console = 62;
constexpr int multi_student_console = 63;
constexpr int first_efis_desktop = 65;
constexpr int last_efis_desktop = 68;
constexpr int phone_app = 69;

constexpr float start_delay_sec = 1.0f;
constexpr float instrument_period_sec = 0.05f;  // about 20 a second
constexpr float other_aircraft_period_sec = 0.5f;  // about 2 a second
constexpr float dots_full_scale = 2.5f;
constexpr int snap_use_send = 4;

float rand01() { return static_cast<float>(std::rand() / (static_cast<double>(RAND_MAX) + 1.0)); }

// A rate of 0 or less from the net window would stop the peer for good.
float period_of(int rate) { return 1.0f / static_cast<float>(std::max(rate, 1)); }

}  // namespace

void snap_net_per_frame()
{
  // The clamp keeps a count outside 0..snap_slots from running past the table; countdowns of slots
  // at or above the count stand still.
  const int slots = std::clamp(stg.num_acf, 0, snap_slots);
  for (int s = 0; s < slots; ++s)
    for (float& t : hold_time[s]) t -= xtim.smoothed_frame_period;
}

bool snap_net_allowed(int slot, int connection)
{
  if (connection < 0) return false;
  // The tests go up the index range, each relying on the ones before it: 19 to 38 get any slot,
  // while 39 to 61 match nothing and fall through to false.
  if (connection <= last_multiplayer) return slot == 0;
  if (connection <= last_external_visual) return true;
  if (connection == single_student_console) return true;
  if (connection == multi_student_console) return slot == 0;
  if (connection >= first_efis_desktop && connection <= phone_app) return slot == 0;
  return false;
}

snap_net_pair snap_net_due_pair()
{
  snap_net_pair pair;
  // With a start of 0 and a strict comparison, a countdown of exactly 0 is not yet due; the table
  // starts zeroed, so nothing is due before a frame has lowered it.
  float best = 0.0f;
  for (int s = 0; s < snap_slots; ++s) {
    if (s != 0 && !flt_occupied(s)) continue;
    for (int c = 0; c < inet_connections; ++c) {
      if (!inet.is_active(c) || !snap_net_allowed(s, c)) continue;
      if (hold_time[s][c] < best) {
        best = hold_time[s][c];
        pair = {s, c};
      }
    }
  }
  return pair;
}

float snap_net_restart(int slot, int connection, float r, float r2, float frame_period)
{
  const float floor = 0.5f * frame_period;
  // The random factor runs from 0.5 to just under 1.5, so the mean wait stays one period while
  // pairs drift apart: a rate of 20 gives 0.05 s, hence 0.025 to 0.075 s.
  float t = 0.0f;
  if (connection <= last_multiplayer)
    t = period_of(inet.multiplayer_rate) * (0.5f + r);
  else if (connection <= last_external_visual)
    t = period_of(inet.external_visual_rate) * (0.5f + r);
  else
    t = instrument_period_sec * (0.5f + r);
  // Replaces the wait chosen by connection: other aircraft get 0.25 to 0.75 s even when the peer's
  // own rate is faster.
  if (slot != 0) t = other_aircraft_period_sec * (0.5f + r2);
  return std::max(t, floor);
}

void snap_net_ipho(unsigned char out[ipho_bytes])
{
  if (flt.empty()) flt.resize(flt_slots);
  const flt_class& f = flt[0];
  // The order of this list is the layout of the message, so moving an entry changes what the
  // receiver reads at that offset.
  const float values[ipho_values] = {
      f.lat_deg,
      f.lon_deg,
      f.ele_mtr,
      f.psi,
      f.theta,
      f.phi,
      f.indicated_airspeed,
      f.h_ind,
      f.vh_ind_fpm,
      indi.attitude[0][0],  // AHRS heading, pilot side
      navi.hdef_dot[0][0] / dots_full_scale,
      navi.vdef_dot[0][0] / dots_full_scale,
      static_cast<float>(navi.fromto[0][0]),
      navi.hdef_dot[0][1] / dots_full_scale,
      navi.vdef_dot[0][1] / dots_full_scale,
      static_cast<float>(navi.fromto[0][1]),
      f.fside_prop + f.fside_aero + f.fside_gear,
      f.fnrml_prop + f.fnrml_aero + f.fnrml_gear,
      f.Rrad,
      f.groundspeed,
      f.alpha,
      static_cast<float>(navi.nav_type[0]),
      static_cast<float>(navi.nav_type[1]),
  };
  for (int i = 0; i < ipho_values; ++i) {
    std::uint32_t u = 0;
    std::memcpy(&u, &values[i], sizeof u);
    UTL_put_le32(out + 4 * i, u);
  }
}

void snap_net_build(int slot, int connection, snap_net_message& message)
{
  // Cleared before the refusal below, so a reused message cannot keep an old label and be sent.
  message.label = nullptr;
  message.length = 0;
  if (slot < 0 || slot >= snap_slots || !snap_net_allowed(slot, connection)) return;
  if (connection == phone_app) {
    snap_net_ipho(message.bytes.data());
    message.label = "IPHO";
    message.length = ipho_bytes;
    return;
  }
  snap[static_cast<std::size_t>(slot)].snap_save(slot, snap_send, snap_use_send);
  shot_to_bytes(snap_send, message.bytes.data());
  // The phone app has already returned, so an index of 65 or more is a desktop here.
  message.label = connection >= first_efis_desktop ? "EFIS" : "SNAP";
  message.length = shot_bytes;
}

void snap_class::snap_net_per_acf()
{
  if (xtim.total_running_time < start_delay_sec) return;
  const snap_net_pair due = snap_net_due_pair();
  if (due.slot < 0) return;
  const float r = rand01();
  const float r2 = rand01();
  // Without this restart the pair would stay the most overdue and be picked again on the next
  // call.
  hold_time[due.slot][due.connection] =
      snap_net_restart(due.slot, due.connection, r, r2, xtim.smoothed_frame_period);
  snap_net_message message;
  snap_net_build(due.slot, due.connection, message);
  if (message.label) inet.inet_send(message.label, message.bytes.data(), message.length, due.connection);
}
