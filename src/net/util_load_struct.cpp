#include <cstring>

#include "net/inet_message.h"
#include "net/inet_peer_log.h"

int util_load_struct(const std::string& label, std::size_t received, std::size_t needed, void* destination,
                     const void* source)
{
  if (received == needed) {
    if (needed) std::memcpy(destination, source, needed);
    return 1;
  }
  // A peer's wrong record is its fault, not ours: a log line, never a box.
  inet_peer_log("I could not apply the '" + label + "' message! I recieved " + std::to_string(received) +
                " bytes but needed " + std::to_string(needed) + " bytes!");
  return 0;
}
