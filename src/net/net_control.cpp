// The control messages of the channel itself: quit, shut down, a peer's
// alert and a chat line.
#include <cstring>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "net/inet.h"
#include "net/inet_peer_log.h"
#include "net/net_handlers.h"
#include "sound/soun.h"

namespace {

constexpr std::size_t alrt_bytes = 960;
constexpr std::size_t alrt_line_bytes = 240;
constexpr int alrt_lines = 4;

std::string text_of(const unsigned char* bytes, std::size_t size)
{
  const char* c = reinterpret_cast<const char*>(bytes);
  return std::string(c, strnlen(c, size));
}

void run_quit() { CMND_keystroke(cmnd.get_cmnd_by_name("sim/operation/quit")); }

}  // namespace

unsigned char net_alrt[alrt_bytes];

// A received quit is obeyed but never passed on: every machine that should
// quit was sent its own, and relaying what arrived would let one datagram
// echo around a ring of machines.
void handle_QUIT(const inet_message&) { run_quit(); }

void handle_SHUT(const inet_message&) { run_quit(); }

// A peer's alert goes to the log: a box would stop this machine's frame
// until someone clicks, which no peer may cause.
void handle_ALRT(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, alrt_bytes, net_alrt, m.payload)) return;
  std::string line = "Alert from " + m.from_ip + ":";
  for (int i = 0; i < alrt_lines; ++i) {
    const std::string part = text_of(net_alrt + i * alrt_line_bytes, alrt_line_bytes);
    if (!part.empty()) line += " " + part;
  }
  inet_peer_log(line);
}

void handle_MESS(const inet_message& m) { soun.SPEECH_speakstring(text_of(m.payload, m.len), 1); }
