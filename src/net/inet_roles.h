#pragma once
// What a connection index says about the machine at the other end: the
// index ranges of the connection table.

struct inet_range {
  int first;
  int last;
  constexpr bool holds(int connection) const { return connection >= first && connection <= last; }
};

inline constexpr inet_range inet_players{0, 18};     // other players of a multiplayer session
inline constexpr inet_range inet_visuals{19, 38};    // extra visuals and cockpits of this master
inline constexpr inet_range inet_my_master{39, 41};  // this machine's master (its visual, cockpit or other display)
inline constexpr inet_range inet_masters{42, 61};    // masters driven by this instructor console
inline constexpr inet_range inet_consoles{62, 75};   // consoles of this master, data receivers, tablet and phone apps

// Whether any entry of the range is enabled.
bool inet_any_in_use(inet_range range);
