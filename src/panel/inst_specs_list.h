#pragma once
// The instrument spec files: where each one lives below the
// instrument folders and how much it holds. The loader reads them in this
// order, and the generator of the shipped files writes the same list.
#include <array>

#include "panel/ins_enum.h"

// One file of the tape table: one or two entry-lines of four numbers, or
// five where the tape has a second window (the altimeter's setting windows).
struct tape_spec_file {
  const char* path;
  int lines;
  int numbers;  // per line
};
inline constexpr int tape_spec_count = 23;
inline constexpr int tape_spec_lines = 2;
extern const std::array<tape_spec_file, tape_spec_count> tape_spec_files;

// One file of the digit-window table: window lines of four numbers (left,
// right, bottom, top in drum texels) and, for the glass tapes, the four
// single-value tape lines after them.
struct digit_window_file {
  const char* path;
  int window_lines;  // in a version-870 file
  bool glass_tape;   // one window line fewer in a version-750 file
};
inline constexpr int digit_window_count = 19;
inline constexpr int digit_window_lines = 13;
inline constexpr int glass_tape_lines = 4;
extern const std::array<digit_window_file, digit_window_count> digit_window_files;

// One file of the per-type table: up to six pairs of numbers for one type.
struct type_spec_file {
  int type;
  const char* path;
  int pair_count;
};
inline constexpr int type_spec_count = 192;
inline constexpr int type_spec_pairs = 6;
extern const std::array<type_spec_file, type_spec_count> type_spec_files;

// The versions of the file format; a version-750 file lacks one window
// line in each glass tape.
inline constexpr int ins_spec_version = 870;
inline constexpr int ins_spec_version_old = 750;
