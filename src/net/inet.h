#pragma once
// The UDP channel: the address table of the network window and the data
// output rates.
#include <array>
#include <cstddef>

inline constexpr int inet_connections = 76;
inline constexpr int inet_data_receiver = 64;  // the data output window's receiver
inline constexpr int inet_first_tablet = 70;   // four tablet instrument-panel apps
inline constexpr int inet_tablet_count = 4;

class inet_class {
 public:
  // Reads every waiting datagram and dispatches it by its label.
  void inet_listen();
  // Sends one message with a 4-byte label to the address of a connection.
  void inet_send(const char* label, const void* payload, std::size_t length, int connection);

  std::array<int, inet_connections> in_use{};  // "_snd_use_ip": the entry is enabled
  float network_data_rate = 20.0f;  // data output messages per second
  float disk_data_rate = 10.0f;     // data output rows per second
};

extern inet_class inet;
