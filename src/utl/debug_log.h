#pragma once
// The in-memory debug log: short lines tagged with a priority, appended by
// any thread and read only by the developer console. Nothing of it goes to
// "Log.txt".
#include <pthread.h>

#include <string>
#include <vector>

enum zarvex_log_priority {
  zarvex_log_debug = 0,
  zarvex_log_info = 1,
  zarvex_log_warning = 2,
  zarvex_log_error = 3,
};

// Line prefixes by priority; the console recognises a line's priority by them.
inline constexpr const char* zarvex_log_priority_text[4] = {"D/", "I/", "W/", "E/"};

// Lines are formatted into a buffer of this size, ending in a zero.
inline constexpr int zarvex_log_line_buffer = 4096;

// Every line written, oldest first: prefix, tag, ": " and the message.
extern std::vector<std::string> gVecDebugLog;
// Guards gVecDebugLog (and the console's scroll offset). Not recursive:
// code holding it must not write to the log.
extern pthread_mutex_t gDebugLogLock;

// Creates the lock; before it the log must not be used.
void zarvex_log_start();

// Appends one line; a line longer than the buffer is cut to 4095 characters.
void zarvex_log_write(zarvex_log_priority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Deletes every line and destroys the lock; start again before further use.
void zarvex_log_stop();
