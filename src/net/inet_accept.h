#pragma once
// Which machines may send this machine which messages. Everything that
// changes the simulator is taken only from an enabled connection whose role
// sends that message; the sender is known by its address.
#include <cstdint>
#include <string>

#include "net/inet_roles.h"

class inet_class;

// Roles of the entries of this machine's table, as bits.
enum inet_role : std::uint32_t {
  role_player = 1u << 0,    // 0-18: other players
  role_visual = 1u << 1,    // 19-38: this master's extra visuals and cockpits
  role_master = 1u << 2,    // 39-41: this visual's master
  role_student = 1u << 3,   // 42-61: masters this console watches
  role_console = 1u << 4,   // 62-63: this master's instructor consoles
  role_data = 1u << 5,      // 64: the data program
  role_pad = 1u << 6,       // 65-68, 70-73: instrument apps
  role_phone = 1u << 7,     // 69: the phone app
};
inline constexpr std::uint32_t role_any = 0xFFu;

// The entries of a role bit.
struct inet_role_ranges {
  inet_range first;
  inet_range second;  // empty (first > last) when the role has one range
};
inet_role_ranges inet_role_entries(inet_role role);

// The first enabled entry whose address text is ip and whose role is in
// roles, or -1.
int inet_sender_entry(const inet_class& net, const std::string& ip, std::uint32_t roles);
