#include <cstring>
#include <optional>
#include <string>

#include "net/inet.h"
#include "net/inet_roles.h"
#include "net/net_papt.h"
#include "placement/reset_flt.h"
#include "net/net_acfn.h"
#include "placement/veh_load_path.h"
#include "sim/stat.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "weapons/deto.h"

namespace {

constexpr std::size_t label_bytes = 4;
constexpr std::size_t head_bytes = label_bytes + 1;  // the label and the index byte
constexpr int start_kind_acfn = 10;                   // a peer's aircraft starts on the runway
constexpr const char* hacf_label = "HACF";            // a peer's weapon hit our aircraft

bool has_label(const unsigned char* datagram, std::size_t length, const char* label)
{
  return length >= label_bytes && std::memcmp(datagram, label, label_bytes) == 0;
}

// Where this machine keeps a machine that sends it "STAT" under `index`:
// a player that has it as a player is one of its players, a master that
// has it as an extra visual is its master, and an instructor console that
// has it as a master is one of its consoles. None for any other index.
std::optional<inet_range> stat_sender_role(int index)
{
  if (inet_players.holds(index)) return inet_players;
  if (inet_visuals.holds(index)) return inet_my_master;
  if (inet_masters.holds(index)) return inet_consoles;
  return std::nullopt;
}

bool from_enabled_entry(const inet_class& net, const std::string& ip, inet_range role)
{
  for (int c = role.first; c <= role.last; ++c) {
    if (!net.is_active(c)) continue;
    const char* entry = net.snd_ip_str[c];
    if (ip == std::string(entry, strnlen(entry, inet_ip_text_size))) return true;
  }
  return false;
}

// Whether a shared-state message may be taken: its exact length and a
// sender that is an enabled connection of the role it claims.
bool accept(inet_class& net, const char* label, const std::string& ip, std::size_t length,
            std::size_t payload_bytes, std::optional<inet_range> role)
{
  if (length != head_bytes + payload_bytes) {
    net.ignored.ignore(label, ip,
                       std::to_string(length < head_bytes ? 0 : length - head_bytes) + " bytes instead of " +
                           std::to_string(payload_bytes));
    return false;
  }
  if (!role) {
    net.ignored.ignore(label, ip, "no connection sends it under that index");
    return false;
  }
  if (!from_enabled_entry(net, ip, *role)) {
    net.ignored.ignore(label, ip, "not an enabled connection of the role it claims");
    return false;
  }
  return true;
}

// A peer loaded an aircraft into a slot: load the same file into ours,
// unless we hold it already (which ends the echo between peers). The path
// comes from outside, so it must name a file inside the install folder.
void handle_ACFN(const std::string& ip, const unsigned char* payload)
{
  const net_acfn_record notice = net_acfn_record::from_bytes(payload);
  if (notice.slot < 0 || notice.slot >= veh_slots || static_cast<std::size_t>(notice.slot) >= veh.size()) {
    inet.ignored.ignore(acfn_label, ip, "slot " + std::to_string(notice.slot) + " does not exist");
    return;
  }
  if (const std::string why = acf_path_refusal(notice.path, acfn_path_chars); !why.empty()) {
    inet.ignored.ignore(acfn_label, ip, why);
    return;
  }
  veh_class& v = veh[static_cast<std::size_t>(notice.slot)];
  if (v.acf_path_rel == notice.path) return;
  v.acf_path_rel = notice.path;
  v.load_veh(start_kind_acfn, 1);
  if (notice.slot == 0) wins.start_win(0);
}

}  // namespace

void inet_class::inet_receive(const std::string& from_ip, const unsigned char* datagram, std::size_t length)
{
  if (has_label(datagram, length, stat_label)) {
    const int index = length > label_bytes ? datagram[label_bytes] : -1;
    if (!accept(*this, stat_label, from_ip, length, stat_bytes, stat_sender_role(index))) return;
    std::memcpy(net_stat.bytes.data(), datagram + head_bytes, stat_bytes);
    net_stat.io_stat(1, index);
  } else if (has_label(datagram, length, zoom_label)) {
    const int index = length > label_bytes ? datagram[label_bytes] : -1;
    // Only a master sends the view state, to the visual it has at 19 to 38.
    const std::optional<inet_range> role =
        inet_visuals.holds(index) ? std::optional<inet_range>(inet_my_master) : std::nullopt;
    if (!accept(*this, zoom_label, from_ip, length, zoom_bytes, role)) return;
    std::memcpy(net_zoom.data(), datagram + head_bytes, zoom_bytes);
    net_stat.io_zoom(1, index);
  } else if (has_label(datagram, length, papt_label)) {
    const int index = length > label_bytes ? datagram[label_bytes] : -1;
    // Sent to the masters a console drives and to a master's visuals: only
    // that console or that master may re-place this machine's aircraft.
    std::optional<inet_range> role;
    if (inet_masters.holds(index)) role = inet_consoles;
    if (inet_visuals.holds(index)) role = inet_my_master;
    if (!accept(*this, papt_label, from_ip, length, papt_bytes, role)) return;
    handle_PAPT(from_ip, datagram + head_bytes, papt_bytes);
  } else if (has_label(datagram, length, acfn_label)) {
    const int index = length > label_bytes ? datagram[label_bytes] : -1;
    // Peers send it to the connections they drive (42 to 61); here the
    // sender is one of our consoles.
    const std::optional<inet_range> role =
        inet_masters.holds(index) ? std::optional<inet_range>(inet_consoles) : std::nullopt;
    if (!accept(*this, acfn_label, from_ip, length, acfn_bytes, role)) return;
    handle_ACFN(from_ip, datagram + head_bytes);
  } else if (has_label(datagram, length, hacf_label)) {
    const int index = length > label_bytes ? datagram[label_bytes] : -1;
    // Only a multiplayer peer's weapons hit the aircraft this machine flies.
    const std::optional<inet_range> role =
        inet_players.holds(index) ? std::optional<inet_range>(inet_players) : std::nullopt;
    if (!accept(*this, hacf_label, from_ip, length, 0, role)) return;
    deto.deto_hit_acf(0);
  }
}
