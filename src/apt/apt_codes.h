#pragma once
// Tables that turn the airport file's enumeration codes into the values the
// airport records hold.
#include <cstddef>

class xmap_class;

inline constexpr int apt2surface[] = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 1, 2, 6, 9, 7, 8};
inline constexpr int apt2shoulder[] = {0, 1, 2, 3, 4, 3, 4};
inline constexpr int apt2markings[] = {0, 1, 2, 4, 3, 5};
inline constexpr int apt2edge[] = {0, 1, 1, 1};
inline constexpr int heli2edge[] = {0, 2};
inline constexpr int apt2app850[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
inline constexpr int apt2reil[] = {0, 1, 2};
inline constexpr int apt2gls[] = {0, 0, 1, 2, 5};
inline constexpr int apt2app[] = {0, 0, 7, 6, 1, 2, 12, 3, 4};
inline constexpr int apt2beacon[] = {0, 1, 2, 3, 4, 1};
inline constexpr int apt2gls850[] = {0, 1, 3, 4, 5, 6, 7};
inline constexpr int apt2size[] = {0, 1, 2, 3, 4, 5};
// (file code, value) pairs of the line and light codes of chain nodes.
inline constexpr int apt2linear[] = {
    1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 8, 16, 9, 17,
    51, 18, 52, 19, 53, 20, 54, 21, 55, 22, 56, 23, 57, 24, 58, 25, 59, 26,
    20, 27, 21, 28, 22, 29,
    101, 3, 102, 4, 103, 5, 104, 6, 105, 7, 106, 8};

// table[code] when code is in 0..count-1; otherwise a scenery error naming
// what, the airport and the file, and default_value.
int translate_code(int code, const int* table, int count, int default_value, const char* what, int airport,
                   const char* path, const xmap_class& file);

template <std::size_t N>
int translate_code(int code, const int (&table)[N], int default_value, const char* what, int airport,
                   const char* path, const xmap_class& file)
{
  return translate_code(code, table, static_cast<int>(N), default_value, what, airport, path, file);
}

// The value paired with code in a table of (code, value) pairs, count being
// the number of integers; otherwise a scenery error and default_value.
int translate_code_sparse(int code, const int* table, int count, int default_value, const char* what, int airport,
                          const char* path, const xmap_class& file);
