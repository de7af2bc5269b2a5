#pragma once
// Letter case for file names and file words: ASCII only, whatever the
// process locale says (tolower and strcasecmp follow the locale).

inline char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
