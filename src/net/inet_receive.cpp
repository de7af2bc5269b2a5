#include <arpa/inet.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "net/inet.h"
#include "net/inet_accept.h"
#include "net/inet_roles.h"
#include "net/inet_view.h"
#include "net/net_handlers.h"
#include "net/net_papt.h"
#include "placement/reset_flt.h"
#include "net/net_acfn.h"
#include "placement/veh_load_path.h"
#include "sim/stat.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "weapons/deto.h"

namespace {

constexpr std::size_t label_bytes = 4;
constexpr std::size_t head_bytes = label_bytes + 1;  // the label and the index byte
constexpr int start_kind_acfn = 10;                   // a peer's aircraft starts on the runway
constexpr const char* hacf_label = "HACF";            // a peer's weapon hit our aircraft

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
    const char* entry = net.entry_ip(c);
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

namespace {

void receive_STAT(inet_class& net, const inet_message& m, const unsigned char* datagram, std::size_t length)
{
  if (!accept(net, stat_label, m.from_ip, length, stat_bytes, stat_sender_role(m.index))) return;
  std::memcpy(net_stat.bytes.data(), datagram + head_bytes, stat_bytes);
  net_stat.io_stat(1, m.index);
}

void receive_ZOOM(inet_class& net, const inet_message& m, const unsigned char* datagram, std::size_t length)
{
  // Only a master sends the view state, to the visual it has at 19 to 38.
  const std::optional<inet_range> role =
      inet_visuals.holds(m.index) ? std::optional<inet_range>(inet_my_master) : std::nullopt;
  if (!accept(net, zoom_label, m.from_ip, length, zoom_bytes, role)) return;
  std::memcpy(net_zoom.data(), datagram + head_bytes, zoom_bytes);
  net_stat.io_zoom(1, m.index);
}

void receive_PAPT(inet_class& net, const inet_message& m, const unsigned char* datagram, std::size_t length)
{
  // Sent to the masters a console drives and to a master's visuals: only
  // that console or that master may re-place this machine's aircraft.
  std::optional<inet_range> role;
  if (inet_masters.holds(m.index)) role = inet_consoles;
  if (inet_visuals.holds(m.index)) role = inet_my_master;
  if (!accept(net, papt_label, m.from_ip, length, papt_bytes, role)) return;
  handle_PAPT(m.from_ip, datagram + head_bytes, papt_bytes);
}

void receive_ACFN(inet_class& net, const inet_message& m, const unsigned char* datagram, std::size_t length)
{
  // Peers send it to the connections they drive (42 to 61); here the
  // sender is one of our consoles.
  const std::optional<inet_range> role =
      inet_masters.holds(m.index) ? std::optional<inet_range>(inet_consoles) : std::nullopt;
  if (!accept(net, acfn_label, m.from_ip, length, acfn_bytes, role)) return;
  handle_ACFN(m.from_ip, datagram + head_bytes);
}

void receive_VIEW(inet_class& net, const inet_message& m, const unsigned char* datagram, std::size_t length)
{
  // Only the master relays its view commands, to the visuals it has at 19 to 38.
  const std::optional<inet_range> role =
      inet_visuals.holds(m.index) ? std::optional<inet_range>(inet_my_master) : std::nullopt;
  if (!accept(net, view_label, m.from_ip, length, view_bytes, role)) return;
  const int code = INET_view_unpack(datagram + head_bytes);
  if (!INET_view_code_taken(code)) {
    net.ignored.ignore(view_label, m.from_ip, "code " + std::to_string(code) + " is no view command");
    return;
  }
  zoom.poke_zoom(code, 0);
}

void receive_HACF(inet_class& net, const inet_message& m, const unsigned char*, std::size_t length)
{
  // Only a multiplayer peer's weapons hit the aircraft this machine flies.
  const std::optional<inet_range> role =
      inet_players.holds(m.index) ? std::optional<inet_range>(inet_players) : std::nullopt;
  if (!accept(net, hacf_label, m.from_ip, length, 0, role)) return;
  deto.deto_hit_acf(0);
}

using checked_f = void (*)(inet_class&, const inet_message&, const unsigned char*, std::size_t);
using handler_f = void (*)(const inet_message&);

// One label: who may send it (0: its receiver checks the role it claims)
// and what applies it. A label without a handler is recognised and taken
// from its senders, and its effect is not built here.
struct label_entry {
  const char* label;
  std::uint32_t roles;
  handler_f handler;
  checked_f checked = nullptr;
};

constexpr std::uint32_t outside = role_data | role_console | role_master;  // programs and consoles driving us
constexpr std::uint32_t cockpit = role_pad | role_phone | role_data | role_console | role_master;
constexpr std::uint32_t instructor = role_console | role_master;  // a master relays its console's orders
constexpr std::uint32_t simulators = role_player | role_visual | role_master | role_student | role_console;

// In the order of comparison.
const label_entry labels[] = {
    {"BUTT", outside, handle_BUTT}, {"DATA", cockpit, handle_DATA}, {"DSEL", cockpit, handle_DSEL},
    {"USEL", cockpit, handle_USEL}, {"DCOC", cockpit, handle_DCOC}, {"UCOC", cockpit, handle_UCOC},
    {"HACF", 0, nullptr, receive_HACF}, {"FAIL", instructor, handle_FAIL},
    {"RECO", instructor, handle_RECO}, {"RESE", instructor, handle_RESE}, {"IPHO", role_phone, handle_IPHO},
    {"SBA0", cockpit, handle_cockpit}, {"SBA1", cockpit, handle_cockpit}, {"SHDG", cockpit, handle_cockpit}, {"SVVI", cockpit, handle_cockpit},
    {"SASI", cockpit, handle_cockpit}, {"SALT", cockpit, handle_cockpit}, {"SDH0", cockpit, handle_cockpit}, {"OBS0", cockpit, handle_cockpit},
    {"OBS1", cockpit, handle_cockpit}, {"OBS2", cockpit, handle_cockpit}, {"OBS3", cockpit, handle_cockpit}, {"Nfa0", cockpit, handle_cockpit},
    {"Nfs0", cockpit, handle_cockpit}, {"Nfa1", cockpit, handle_cockpit}, {"Nfs1", cockpit, handle_cockpit}, {"Cfa0", cockpit, handle_cockpit},
    {"Cfs0", cockpit, handle_cockpit}, {"Cfa1", cockpit, handle_cockpit}, {"Cfs1", cockpit, handle_cockpit}, {"xpdr", cockpit, handle_cockpit},
    {"hsi0", cockpit, handle_cockpit}, {"hsi1", cockpit, handle_cockpit}, {"g430", cockpit, handle_cockpit}, {"airc", cockpit, handle_cockpit},
    {"aprA", cockpit, handle_cockpit}, {"altr", cockpit, handle_cockpit}, {"intr", cockpit, handle_cockpit}, {"fan0", cockpit, handle_cockpit},
    {"fan1", cockpit, handle_cockpit}, {"fpu0", cockpit, handle_cockpit}, {"fpu1", cockpit, handle_cockpit}, {"fxfr", cockpit, handle_cockpit},
    {"tele", cockpit, handle_cockpit}, {"tail", cockpit, handle_cockpit}, {"trud", cockpit, handle_cockpit}, {"cvvi", cockpit, handle_cockpit},
    {"calt", cockpit, handle_cockpit}, {"ISET", role_console, handle_ISET}, {"PAPT", 0, nullptr, receive_PAPT},
    {"SOUN", outside, handle_SOUN}, {"ACFN", 0, nullptr, receive_ACFN}, {"VEH1", outside, handle_VEH1},
    {"VEHA", outside, handle_VEHA}, {"OBJN", outside, handle_OBJN}, {"OBJL", outside, handle_OBJL},
    {"ALRT", outside | role_player, handle_ALRT}, {"QUIT", simulators | role_data, handle_QUIT},
    {"SHUT", simulators | role_data, handle_SHUT}, {"SNAP", role_player | role_master | role_student, handle_SNAP},
    {"EFIS", role_master | role_player, handle_EFIS}, {"STAT", 0, nullptr, receive_STAT},
    {"ZOOM", 0, nullptr, receive_ZOOM}, {"VIEW", 0, nullptr, receive_VIEW}, {"R_TO", instructor, handle_command_label},
    {"R_BE", instructor, handle_command_label}, {"R_FR", instructor, handle_command_label}, {"R_RR", instructor, handle_command_label},
    {"R_SR", instructor, handle_command_label}, {"R_PA", instructor, handle_command_label}, {"R_SF", instructor, handle_command_label},
    {"R_RF", instructor, handle_command_label}, {"R_FF", instructor, handle_command_label}, {"R_EN", instructor, handle_command_label},
    {"R_QT", instructor, handle_command_label}, {"JOGS", instructor, handle_JOGS}, {"PAUS", instructor, handle_command_label},
    {"SMAK", role_visual, handle_SMAK}, {"PATH", instructor, handle_PATH}, {"MARK", instructor, handle_MARK},
    {"DREF", outside | role_pad | role_phone, handle_DREF}, {"PMAP", instructor, handle_PMAP}, {"FLOC", role_player | instructor, handle_FLOC},
    {"MENU", outside | role_pad | role_phone, handle_MENU}, {"CMND", outside | role_pad | role_phone, handle_CMND},
    {"CHAR", outside | role_pad | role_phone, handle_CHAR}, {"MOUS", outside | role_pad | role_phone, handle_MOUS},
    {"MESS", role_player, handle_MESS},
};
static_assert(std::size(labels) == 88, "every label the channel knows");

const label_entry* find_label(const unsigned char* datagram)
{
  for (const label_entry& e : labels)
    if (std::memcmp(datagram, e.label, label_bytes) == 0) return &e;
  return nullptr;
}

}  // namespace

bool inet_label_known(const unsigned char* datagram) { return find_label(datagram) != nullptr; }

void inet_class::inet_receive(const std::string& from_ip, const unsigned char* datagram, std::size_t length)
{
  if (length < label_bytes) return;
  const label_entry* e = find_label(datagram);
  if (!e) return;
  inet_message m;
  std::memcpy(m.label, datagram, label_bytes);
  m.index = length > label_bytes ? static_cast<std::int8_t>(datagram[label_bytes]) : -1;
  m.payload = length > head_bytes ? datagram + head_bytes : datagram + length;
  m.len = length > head_bytes ? length - head_bytes : 0;
  m.from_ip = from_ip;
  in_addr a{};
  if (inet_pton(AF_INET, from_ip.c_str(), &a) == 1) m.from_ip_host = ntohl(a.s_addr);
  if (e->checked) {
    e->checked(*this, m, datagram, length);
    return;
  }
  if (length < head_bytes) {
    ignored.ignore(e->label, from_ip, "no index byte");
    return;
  }
  if (inet_sender_entry(*this, from_ip, e->roles) < 0) {
    ignored.ignore(e->label, from_ip, "not an enabled connection whose role sends it");
    return;
  }
  if (e->handler) e->handler(m);
}
