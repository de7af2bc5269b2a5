#pragma once
// Network messages caught on their way out: point inet.send_tap at tap and
// every message sent is kept in sent, label, bytes and connection.
#include <cstddef>
#include <string>
#include <vector>

struct sent_message {
  std::string label;
  std::vector<unsigned char> payload;
  int connection;
};
inline std::vector<sent_message> sent;

inline void tap(const char* label, const void* payload, std::size_t length, int connection)
{
  const auto* p = static_cast<const unsigned char*>(payload);
  sent.push_back({std::string(label, 4), std::vector<unsigned char>(p, p + length), connection});
}
