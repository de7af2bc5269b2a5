#include "sim/xtim.h"

#include <chrono>

#include "shell/shell_globals.h"

xtim_class xtim;

namespace {

std::int64_t now_us()
{
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void xtim_class::profile_chart(const std::string& stage, int end_of_frame)
{
  const std::int64_t now = now_us();
  if (mnw.dump_timer_data) {
    const std::int64_t since = last_mark_us ? now - last_mark_us : 0;
    std::string line = stage + ": " + std::to_string(since) + " us\n";
    if (end_of_frame && frame_start_us)
      line += "frame: " + std::to_string(now - frame_start_us) + " us\n";
    xer_write(line);
  }
  last_mark_us = now;
  if (end_of_frame || !frame_start_us) frame_start_us = now;
}
