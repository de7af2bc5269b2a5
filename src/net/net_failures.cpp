// An instructor console failing and repairing the user's aircraft.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "failures/fail.h"
#include "fm/flt.h"
#include "net/net_handlers.h"

namespace {

int failure_index(const inet_message& m)
{
  const std::string text(reinterpret_cast<const char*>(m.payload),
                         strnlen(reinterpret_cast<const char*>(m.payload), m.len));
  return static_cast<int>(std::clamp(std::strtol(text.c_str(), nullptr, 10), 0L, static_cast<long>(fail_count - 1)));
}

void set_failure(const inet_message& m, int state)
{
  if (flt.empty()) flt.resize(flt_slots);
  flt[0].fail.state[static_cast<std::size_t>(failure_index(m))] = state;
}

}  // namespace

void handle_FAIL(const inet_message& m) { set_failure(m, fail_state_failed); }

void handle_RECO(const inet_message& m) { set_failure(m, fail_state_working); }

// Repaired here only: the console sent its own reset to every machine it
// drives, so a received reset is not passed on.
void handle_RESE(const inet_message&)
{
  if (flt.empty()) flt.resize(flt_slots);
  flt[0].fail.state.fill(fail_state_working);
  fail.fail_reset_here(0, 1);
}
