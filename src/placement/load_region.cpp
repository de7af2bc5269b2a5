#include "placement/load_region.h"

#include <cstdio>
#include <mutex>

#include "shell/shell_globals.h"
#include "utl/geoid.h"

namespace {

void show(const char* text)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text << "\n";
}

}  // namespace

// No tile is kept yet, so every tile of the new region is one to read.
void load_region(UTL_threadpool_barrier*, float, float, scenery_shift_t)
{
  show("Will do region prep.");
  show("Reading new scenery files.");
  char line[80];
  for (int lat = geoid.south_i; lat < geoid.south_i + geoid.height; ++lat)
    for (int lon = geoid.west_i; lon < geoid.west_i + geoid.width; ++lon) {
      std::snprintf(line, sizeof line, "Will read scenery file lat=%2.0f, lon=%3.0f.",
                    static_cast<double>(lat), static_cast<double>(lon));
      show(line);
    }
}
