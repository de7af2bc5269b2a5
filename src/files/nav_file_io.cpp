#include "files/nav_file_io.h"

#include <mutex>

#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"

namespace {

constexpr int planet_earth = 0;
constexpr int planet_mars = 1;

}  // namespace

std::string nav_planet_file_name(const std::string& suffix)
{
  if (geoid.planet == planet_earth) return data_path + "earth_" + suffix;
  if (geoid.planet == planet_mars) return data_path + "mars_" + suffix;
  return std::string();
}

void log_skipped_record(xmap_class& file, const char* record_start, const std::string& why)
{
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << why << "\n";
  }
  // The scanner reports the line its cursor is on; the record's own line is
  // behind the cursor by now.
  const char* const resume = file.cur;
  file.cur = record_start;
  file.TXT_xer_line();
  file.cur = resume;
}
