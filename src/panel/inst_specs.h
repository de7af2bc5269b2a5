#pragma once
// The layout constants of the built-in instruments (needle pivots, pointer
// travels, tape ranges, digit windows), read from the instrument
// spec files each time the user aircraft's panel is built. The
// drawing code only reads these tables; they are written on the main thread
// by init_tapes_specs and carry no lock.
#include <array>
#include <cstdint>
#include <string>

#include "panel/ins_enum.h"
#include "panel/inst_specs_list.h"

class xmap_class;

// The per-type table: pair k of a type's file fills element type of arrays
// 2k - 1 and 2k.
using ins_type_floats = std::array<float, ins_enum_count>;
extern ins_type_floats cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6;
extern ins_type_floats cus_dat_7, cus_dat_8, cus_dat_9, cus_dat10, cus_dat11, cus_dat12;

// The tape table, indexed by 2 x entry + line: the image rows at which the
// bottom and top values are printed, those values, and (altimeter setting
// windows only) the window's horizontal place.
using tape_floats = std::array<float, tape_spec_count * tape_spec_lines>;
extern tape_floats t_bot_tape, t_top_tape, v_bot_tape, v_top_tape, misc1_tape;

// The digit-window table, indexed by 13 x entry + line: each window's left
// and right edge and the bottom and top of its digit strip, in drum texels.
using scroll_floats = std::array<float, digit_window_count * digit_window_lines>;
extern scroll_floats s_lft_scroll, s_rgt_scroll, t_bot_scroll, t_top_scroll;

// The glass tapes' settings, indexed by digit-window entry: tick step, long
// tick multiple, numbered tick multiple and pixels per unit.
extern std::array<float, digit_window_count> sma_tic_scroll, scale_scroll;
extern std::array<std::int32_t, digit_window_count> big_tic_scroll, num_mod_scroll;

// Opens the file at path (below the instrument folders) on scanner: first in
// the user aircraft's folder, then in the shared bitmaps folder. Returns the
// version with the scanner on the first data line, or 0 when neither place
// holds the file with an accepted header; path ends as the last place tried.
int open_ins_file(xmap_class* scanner, std::string* path);

// Reads up to pair_count pairs (at most six) of type's file into the
// per-type table.
void init_cus_specs(xmap_class* scanner, int type, std::string path, int pair_count);

// Reads every spec file into the tables, once per panel build.
void init_tapes_specs();
