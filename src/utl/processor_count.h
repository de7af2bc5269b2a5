#pragma once
// The number of processors, from the "model name" lines of /proc/cpuinfo.

// At least 1; a missing or empty file is reported and counts as one CPU.
// Reads the file on every call: callers keep the result.
int UTL_count_processors();

// The same count read from another file in the cpuinfo format.
int UTL_count_processors_in(const char* cpuinfo_path);
