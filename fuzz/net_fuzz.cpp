// Feeds arbitrary bytes as one datagram from a peer that every connection
// names, so each kind of message passes its sender check and reaches its
// decoder.
#include <cstring>

#include "fuzz_input.h"
#include "fuzz_install.h"
#include "net/inet.h"
#include "veh/veh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const bool ready = [] {
    (void)fuzz_install::get();
    veh.resize(veh_slots);
    for (int c = 0; c < inet_connections; ++c) {
      std::strcpy(inet.snd_ip_str[c], "10.0.0.9");
      inet.in_use[static_cast<std::size_t>(c)] = 1;
    }
    return true;
  }();
  (void)ready;
  try {
    inet.inet_receive("10.0.0.9", data, size);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
