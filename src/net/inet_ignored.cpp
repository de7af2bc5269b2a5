/*
 * Counts every refusal but logs only the first per sender and label, until the set of remembered
 * pairs is full.
 */
#include "net/inet_ignored.h"

#include "shell/shell_globals.h"

void inet_ignored_log::ignore(const char* label, const std::string& ip, const std::string& why)
{
  ++dropped;
  if (full || logged.contains({ip, label})) return;
  // Known pairs have already returned, so only a new pair beyond the limit triggers the closing
  // line.
  if (logged.size() == max_pairs) {
    full = true;
    xer_write("Ignored messages from further senders are not logged.\n");
    return;
  }
  logged.emplace(ip, label);
  xer_write(std::string("Ignored a ") + label + " message from " + ip + ": " + why + ".\n");
}
