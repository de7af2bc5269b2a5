/*
 * Formats a printf-style complaint about a design, appends it to the xer log and marks the design
 * invalid, leaving the caller running.
 */
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "shell/shell_globals.h"
#include "veh/veh.h"

void veh_class::__VEH_NonFatalError(const char* source_file, int source_line, const char* format, ...)
{
  char message[4096];
  va_list args;
  va_start(args, format);
  // Text beyond 4095 characters is cut off here.
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "***Error with airplane \"" << acf_path_rel << "\" (" << source_file << ": " << source_line << ".)\n"
        << "  " << message << "\n";
    xer.flush();
  }
  is_valid = 0;
}
