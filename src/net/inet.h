#pragma once
// The UDP channel: the address table of the network window and the data
// output rates.
#include <array>
#include <cstddef>

inline constexpr int inet_connections = 76;
inline constexpr int inet_data_receiver = 64;  // the data output window's receiver
inline constexpr int inet_first_tablet = 70;   // four tablet instrument-panel apps
inline constexpr int inet_tablet_count = 4;
inline constexpr int inet_ip_text_size = 16;   // 15 characters and the ending zero
inline constexpr int inet_port_text_size = 6;  // 5 characters and the ending zero

class inet_class {
 public:
  // Reads every waiting datagram and dispatches it by its label.
  // Opens the message channel at start-up.
  void inet_init();
  void inet_listen();
  // Sends one message with a 4-byte label to the address of a connection.
  void inet_send(const char* label, const void* payload, std::size_t length, int connection);
  // Whether the connection index has an address configured to send to;
  // false for an index outside the table.
  bool is_active(int connection) const;

  // "sim/network/dataout/is_external_visual" and the nineteen integers
  // after it: while any is set, received snapshots leave the failures alone,
  // and while any but the first is set, the aircraft count too.
  std::array<int, 20> is_external_visual{};
  std::array<int, inet_connections> in_use{};  // "_snd_use_ip": the entry is enabled
  float network_data_rate = 20.0f;  // data output messages per second
  float disk_data_rate = 10.0f;     // data output rows per second
  int multiplayer_rate = 20;        // "multiplayer transmissions per second"
  int external_visual_rate = 40;    // "external visual/cockpit transmissions per second"
  int rcv_port = 49000;  // "_rcv_port": the UDP port received on
  int snd_port = 49001;  // "_snd_port": the UDP port sent from
  int flr_port = 49002;  // "_flr_port": the port of the tablet app
  // "_snd_ip_str" and "_snd_pt_str": address and port text per entry.
  char snd_ip_str[inet_connections][inet_ip_text_size] = {};
  char snd_pt_str[inet_connections][inet_port_text_size] = {};
};

extern inet_class inet;
