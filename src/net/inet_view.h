#pragma once
// The "VIEW" message: a view command relayed from a master to its extra
// visual and cockpit machines, so they follow the master's view.
#include <cstddef>
#include <cstdint>

inline constexpr const char* view_label = "VIEW";
inline constexpr std::size_t view_bytes = 2;

// The two payload bytes (code / 128 and code mod 128, signed) and back.
void INET_view_pack(int code, std::uint8_t out[view_bytes]);
int INET_view_unpack(const std::uint8_t in[view_bytes]);
// Whether a received code names a view or movement command.
bool INET_view_code_taken(int code);
// Sends the command to every extra visual and cockpit machine in use.
void INET_relay_view(int code);
