// Machines of one installation keeping each other in step: a console or
// master drives the replay, the view, placement and marks; visuals report
// strikes; the command labels press their command once.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "net/inet_peer_log.h"
#include "net/net_handlers.h"
#include "placement/reset_flt.h"
#include "placement/veh_load_path.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "utl/le_bytes.h"
#include "views/zoom.h"
#include "weapons/anim.h"

namespace {

constexpr std::size_t soun_bytes = 508;
constexpr std::size_t soun_path_at = 8;
constexpr std::size_t soun_path_bytes = 500;
constexpr std::size_t pmap_bytes = 24;
constexpr std::size_t jogs_bytes = 4;
constexpr int first_marked_visual = 19, last_marked_visual = 37;

float get_f(const unsigned char* p) { return std::bit_cast<float>(UTL_get_le32(p)); }

struct command_label {
  const char* label;
  const char* command;
};
constexpr command_label command_labels[] = {
    {"R_TO", "sim/replay/replay_toggle"}, {"R_BE", "sim/replay/rep_begin"},  {"R_FR", "sim/replay/rep_play_fr"},
    {"R_RR", "sim/replay/rep_play_rr"},   {"R_SR", "sim/replay/rep_play_sr"}, {"R_PA", "sim/replay/rep_pause"},
    {"R_SF", "sim/replay/rep_play_sf"},   {"R_RF", "sim/replay/rep_play_rf"}, {"R_FF", "sim/replay/rep_play_ff"},
    {"R_EN", "sim/replay/rep_end"},       {"R_QT", "sim/replay/play_for_movie"},
    {"PAUS", "sim/operation/pause_toggle"},
};

}  // namespace

unsigned char net_soun[soun_bytes];

void handle_command_label(const inet_message& m)
{
  for (const command_label& c : command_labels)
    if (std::memcmp(m.label, c.label, 4) == 0) CMND_press_once(cmnd.get_cmnd_by_name(c.command));
}

// A peer names a sound by its path: it must be a file inside the install
// folder, so no message can make this machine open anything else.
void handle_SOUN(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, soun_bytes, net_soun, m.payload)) return;
  const char* p = reinterpret_cast<const char*>(net_soun + soun_path_at);
  const std::string path(p, strnlen(p, soun_path_bytes));
  if (const std::string why = acf_path_refusal(path, soun_path_bytes - 1); !why.empty()) {
    inet.ignored.ignore("SOUN", m.from_ip, why);
    return;
  }
  soun.soun_load_n_play(path, get_f(net_soun), get_f(net_soun + 4));
}

void handle_JOGS(const inet_message& m)
{
  if (m.len < jogs_bytes) return;
  const float f = get_f(m.payload);
  if (!std::isfinite(f)) return;
  const float lo = snap[0].snap_lo_time(), hi = snap[0].snap_hi_time();
  xtim.total_running_time = std::clamp(lo + (hi - lo) * f, std::min(lo, hi), std::max(lo, hi));
}

void handle_SMAK(const inet_message&) { anim_receive_smak(); }

void handle_FLOC(const inet_message& m) { anim_receive_floc(m.payload, static_cast<std::size_t>(m.len)); }

void handle_PATH(const inet_message&)
{
  for (snap_class& s : snap) s.zero_path();
}

// A master passes its console's marks on to its own visuals.
void handle_MARK(const inet_message& m)
{
  const std::string text(reinterpret_cast<const char*>(m.payload),
                         strnlen(reinterpret_cast<const char*>(m.payload), m.len));
  snap[0].marks.push_back({xtim.total_running_time, text});
  for (int c = first_marked_visual; c <= last_marked_visual; ++c) inet.inet_send("MARK", text.data(), text.size(), c);
}

void handle_PMAP(const inet_message& m)
{
  if (m.len < pmap_bytes) return;
  float v[6];
  for (int k = 0; k < 6; ++k) v[k] = get_f(m.payload + 4 * k);
  for (const float x : v)
    if (!std::isfinite(x)) return;
  const int slot = static_cast<int>(v[0]);
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;
  reset_flt.init_flt_p_latlonele(slot, v[2], v[1], v[3], v[4], v[5], false);
}
