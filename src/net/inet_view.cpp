/*
 * Packs a view command into two bytes, unpacks it, and sends it to the active visuals. On receipt
 * the code is unpacked first and then checked against the accepted ranges.
 */
#include "net/inet_view.h"

#include "net/inet.h"
#include "net/inet_roles.h"

namespace {
constexpr int code_split = 128;
// The view commands and the general movement commands.
constexpr int first_view_code = 275, last_view_code = 305;
constexpr int first_move_code = 843, last_move_code = 866;
}  // namespace

void INET_view_pack(int code, std::uint8_t out[view_bytes])
{
  // Code 300 gives 2 and 44, and 2 * 128 + 44 is 300 again. The remainder lies within -127 to 127,
  // so a signed byte holds it.
  out[0] = static_cast<std::uint8_t>(static_cast<std::int8_t>(code / code_split));
  out[1] = static_cast<std::uint8_t>(static_cast<std::int8_t>(code % code_split));
}

int INET_view_unpack(const std::uint8_t in[view_bytes])
{
  return static_cast<std::int8_t>(in[0]) * code_split + static_cast<std::int8_t>(in[1]);
}

bool INET_view_code_taken(int code)
{
  return (code >= first_view_code && code <= last_view_code) || (code >= first_move_code && code <= last_move_code);
}

void INET_relay_view(int code)
{
  std::uint8_t payload[view_bytes];
  INET_view_pack(code, payload);
  for (int c = inet_visuals.first; c <= inet_visuals.last; ++c)
    if (inet.is_active(c)) inet.inet_send(view_label, payload, view_bytes, c);
}
