#pragma once
// One received message as the handlers see it: the frame taken apart.
#include <cstddef>
#include <cstdint>
#include <string>

struct inet_message {
  char label[5] = {};  // the four label bytes and a zero
  int index = -1;      // the sender's index for this machine, a signed byte
  const unsigned char* payload = nullptr;
  std::size_t len = 0;  // payload bytes
  std::string from_ip;  // dotted text
  std::uint32_t from_ip_host = 0;
};

// Copies a fixed record when the payload has exactly its size; otherwise
// logs (rate-limited) that the message could not be applied and leaves the
// record as it was. 1 when copied, else 0.
int util_load_struct(const std::string& label, std::size_t received, std::size_t needed, void* destination,
                     const void* source);
