#pragma once
// What the navaid and fix file readers and writers share: the modes of
// their IO functions, the planet's file name and the report of a record
// that cannot be used.
#include <string>

#include "utl/xmap.h"

inline constexpr int nav_io_read = 0;
inline constexpr int nav_io_write = 1;

// The one header type and the versions the navigation files carry.
inline constexpr int nav_file_version_old = 740;
inline constexpr int nav_file_version = 810;
inline constexpr int fix_file_version = 600;

// The default data folder followed by "earth_" or "mars_" and suffix, after
// the planet of the world frame; empty for any other planet, so that a read
// fails at the header check.
std::string nav_planet_file_name(const std::string& suffix);

// Logs why the record that starts at record_start was passed over, with the
// file's path, the line number and the line itself.
void log_skipped_record(xmap_class& file, const char* record_start, const std::string& why);
