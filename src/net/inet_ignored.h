#pragma once
// The log of datagrams this machine refuses. A peer can send the same bad
// datagram many times a second, so each sender gets one line per kind of
// message: enough to see who sends what, never a log that grows with the
// traffic.
#include <set>
#include <string>
#include <utility>

class inet_ignored_log {
 public:
  // Writes "Ignored a <label> message from <ip>: <why>." the first time
  // this sender's <label> message is refused; later refusals of that pair
  // write nothing.
  void ignore(const char* label, const std::string& ip, const std::string& why);

  // Every refusal, logged or not.
  long long dropped = 0;

 private:
  // Spoofed senders must not grow the memory either: past this many pairs
  // one closing line is written and nothing more.
  static constexpr std::size_t max_pairs = 1024;
  std::set<std::pair<std::string, std::string>> logged;
  bool full = false;
};
