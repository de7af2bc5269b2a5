/*
 * Maps each role to its ranges of table entries and finds which enabled entry a sender's address
 * belongs to. inet_sender_entry walks the wanted roles, asks inet_role_entries for their ranges
 * and compares address texts.
 */
#include "net/inet_accept.h"

#include <cstring>

#include "net/inet.h"

namespace {

// First above last makes a loop over this range run zero times, so it needs no special case.
constexpr inet_range none{1, 0};
constexpr inet_range data_entry{64, 64};
constexpr inet_range pad_desktops{65, 68};
constexpr inet_range phone_entry{69, 69};
constexpr inet_range pad_tablets{70, 73};
constexpr inet_role all_roles[] = {role_player, role_visual, role_master, role_student,
                                   role_console, role_data,   role_pad,    role_phone};

}  // namespace

inet_role_ranges inet_role_entries(inet_role role)
{
  switch (role) {
    case role_player: return {inet_players, none};
    case role_visual: return {inet_visuals, none};
    case role_master: return {inet_my_master, none};
    case role_student: return {inet_masters, none};
    case role_console: return {{62, 63}, none};
    case role_data: return {data_entry, none};
    case role_pad: return {pad_desktops, pad_tablets};
    case role_phone: return {phone_entry, none};
  }
  // Reached by a value that is not exactly one role bit, such as two bits combined; it owns no
  // entries.
  return {none, none};
}

int inet_sender_entry(const inet_class& net, const std::string& ip, std::uint32_t roles)
{
  // When one address stands in several entries, the order of all_roles decides, then the lower
  // index.
  for (const inet_role role : all_roles) {
    if (!(roles & role)) continue;
    const inet_role_ranges r = inet_role_entries(role);
    for (const inet_range range : {r.first, r.second})
      for (int c = range.first; c <= range.last; ++c) {
        if (!net.is_active(c)) continue;
        const char* entry = net.entry_ip(c);
        // Texts are compared, not numbers, so an entry must be spelled as the sender's address is.
        if (ip == std::string(entry, strnlen(entry, inet_ip_text_size))) return c;
      }
  }
  return -1;
}
