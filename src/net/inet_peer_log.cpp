/*
 * Passes lines on to xer_write, but only counts those arriving under a second after the last one
 * written; the next line written carries that count.
 */
#include "net/inet_peer_log.h"

#include <chrono>

#include "shell/shell_globals.h"

namespace {

constexpr std::chrono::seconds min_gap{1};
std::chrono::steady_clock::time_point last_line{};
bool any_line = false;
long long held_back = 0;

}  // namespace

void inet_peer_log(const std::string& line)
{
  const auto now = std::chrono::steady_clock::now();
  // Until any_line is set, last_line holds no real time.
  if (any_line && now - last_line < min_gap) {
    ++held_back;
    return;
  }
  any_line = true;
  last_line = now;
  std::string text = line;
  if (held_back) text += " (" + std::to_string(held_back) + " more such lines held back)";
  held_back = 0;
  xer_write(text + "\n");
}
