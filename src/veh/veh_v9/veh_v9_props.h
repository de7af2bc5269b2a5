#pragma once
// The property lines that end old binary aircraft files of version 920 and
// later: "PROP", blanks, a key, blanks and the value, one per line.
#include <cstddef>
#include <string>

#include "veh/veh_v9/veh_v9_class.h"

// Reads property lines from p up to the first line that is not one, or to
// end; later lines replace earlier values of the same key. Returns the
// bytes taken.
std::size_t v9_read_prop_lines(const unsigned char* p, const unsigned char* end, v9_prop_map& props);

// The value stored under the key formed from format, or an empty text.
std::string propmap_get_string(const v9_prop_map& props, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A plain decimal of an "esys_amp" value: digits, at most one point that
// counts, signs anywhere (the last wins) and every other character skipped;
// no exponent.
float v9_parse_amps(const std::string& text);
