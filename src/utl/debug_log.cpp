#include "utl/debug_log.h"

#include <cstdarg>
#include <cstdio>

#include "utl/critical_section.h"

std::vector<std::string> gVecDebugLog;
pthread_mutex_t gDebugLogLock;

void zarvex_log_start() { UTL_critical_section_create(&gDebugLogLock); }

void zarvex_log_write(zarvex_log_priority priority, const char* tag, const char* format, ...)
{
  // One buffer per call, so formatting needs no lock.
  char line[zarvex_log_line_buffer];
  const int head = std::snprintf(line, sizeof line, "%s%s: ", zarvex_log_priority_text[priority], tag);
  if (head < 0) line[0] = 0;
  if (head >= 0 && head < zarvex_log_line_buffer - 1) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(line + head, sizeof line - head, format, args);
    va_end(args);
  }

  UTL_critical_section_guard guard(&gDebugLogLock);
  gVecDebugLog.emplace_back(line);
}

void zarvex_log_stop()
{
  {
    UTL_critical_section_guard guard(&gDebugLogLock);
    gVecDebugLog.clear();
  }
  UTL_critical_section_destroy(&gDebugLogLock);
}
