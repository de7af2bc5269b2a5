#pragma once
// Reading the airport files of the scenery packages into vec_apt.
#include <cstdint>
#include <set>
#include <string>

// Reads one airport file and appends its airports to vec_apt. An airport
// whose key (apt_icao_key) is already in seen_keys is passed over with its
// rows; every airport taken enters its key, so across the calls of one
// load the first file that lists an airport wins. Returns 1 when the file
// was read, 0 when it is missing or its header is not accepted (silently).
int IO_apt(const std::string& path, std::set<std::int32_t>& seen_keys);

// Mends broken airport records once all files of a load are read and the
// table is sorted.
void IO_apt_fix_broken();
