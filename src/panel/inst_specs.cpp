// The reader of the instrument spec files. A file is a text file
// in the common header form (versions 870 and 750) whose first line after
// the header describes it and whose following non-blank lines hold the
// numbers; what follows the expected numbers on a line is ignored, so lines
// may end in comments. Missing or refused files leave zeros (or, where a
// table is not cleared, the values of the last load): the loader reports
// nothing of its own.
#include "panel/inst_specs.h"

#include <algorithm>

#include "files/file_ops_output.h"
#include "sim/folder_of_path.h"
#include "utl/xmap.h"
#include "veh/veh.h"

ins_type_floats cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6;
ins_type_floats cus_dat_7, cus_dat_8, cus_dat_9, cus_dat10, cus_dat11, cus_dat12;
tape_floats t_bot_tape, t_top_tape, v_bot_tape, v_top_tape, misc1_tape;
scroll_floats s_lft_scroll, s_rgt_scroll, t_bot_scroll, t_top_scroll;
std::array<float, digit_window_count> sma_tic_scroll, scale_scroll;
std::array<std::int32_t, digit_window_count> big_tic_scroll, num_mod_scroll;

namespace {

constexpr const char* shared_folder = "Resources/bitmaps/";
constexpr int accepted_versions[] = {ins_spec_version_old, ins_spec_version, 0};

// The per-type arrays in pair order: pair k fills entries 2k - 2 and 2k - 1.
ins_type_floats* const pair_arrays[2 * type_spec_pairs] = {&cus_dat_1, &cus_dat_2, &cus_dat_3, &cus_dat_4,
                                                           &cus_dat_5, &cus_dat_6, &cus_dat_7, &cus_dat_8,
                                                           &cus_dat_9, &cus_dat10, &cus_dat11, &cus_dat12};
// Only the first four pairs are cleared at each load.
constexpr int cleared_arrays = 8;

// The rest of the line, then every blank or empty line after it.
void next_line(xmap_class& s) { s.TXT_str_scan_eoln(nullptr); }

int open_and_check(xmap_class* s, const std::string& path)
{
  s->retry(path);
  return s->check_file(ouf_type_text, accepted_versions);
}

std::string aircraft_folder()
{
  std::string folder;
  if (!veh.empty()) get_path_with_path(folder, veh[0].acf_path_rel);
  return folder;
}

}  // namespace

int open_ins_file(xmap_class* scanner, std::string* path)
{
  const std::string relative = *path;
  *path = aircraft_folder() + relative;
  int version = open_and_check(scanner, *path);
  if (version == 0) {
    *path = shared_folder + relative;
    version = open_and_check(scanner, *path);
    if (version == 0) return 0;
  }
  // The cursor is on the description line, which says nothing to the reader.
  next_line(*scanner);
  return version;
}

void init_cus_specs(xmap_class* scanner, int type, std::string path, int pair_count)
{
  if (type < 0 || type >= ins_enum_count) return;
  if (open_ins_file(scanner, &path) == 0 || pair_count < 1) return;
  const auto t = static_cast<std::size_t>(type);
  const int pairs = std::min(pair_count, type_spec_pairs);
  for (int k = 0; k < pairs; ++k) {
    (*pair_arrays[2 * k])[t] = scanner->TXT_flt_scan();
    (*pair_arrays[2 * k + 1])[t] = scanner->TXT_flt_scan();
    if (k + 1 < pairs) next_line(*scanner);
  }
}

namespace {

void read_tapes(xmap_class& s)
{
  for (int entry = 0; entry < tape_spec_count; ++entry) {
    const tape_spec_file& file = tape_spec_files[static_cast<std::size_t>(entry)];
    std::string path = file.path;
    // A tape whose file is missing or refused reads as all zeros, the same
    // as the empty scanner it is left with.
    if (open_ins_file(&s, &path) == 0) s.close();
    for (int line = 0; line < file.lines; ++line) {
      const auto i = static_cast<std::size_t>(tape_spec_lines * entry + line);
      t_bot_tape[i] = s.TXT_flt_scan();
      t_top_tape[i] = s.TXT_flt_scan();
      v_bot_tape[i] = s.TXT_flt_scan();
      v_top_tape[i] = s.TXT_flt_scan();
      if (file.numbers > 4) misc1_tape[i] = s.TXT_flt_scan();
      next_line(s);
    }
  }
}

void read_digit_windows(xmap_class& s)
{
  for (int entry = 0; entry < digit_window_count; ++entry) {
    const digit_window_file& file = digit_window_files[static_cast<std::size_t>(entry)];
    std::string path = file.path;
    const int version = open_ins_file(&s, &path);
    if (version == 0) s.close();
    int lines = version == 0 ? 0 : file.window_lines;
    if (file.glass_tape && version == ins_spec_version_old) --lines;
    for (int line = 0; line < lines; ++line) {
      const auto i = static_cast<std::size_t>(digit_window_lines * entry + line);
      s_lft_scroll[i] = s.TXT_flt_scan();
      s_rgt_scroll[i] = s.TXT_flt_scan();
      t_bot_scroll[i] = s.TXT_flt_scan();
      t_top_scroll[i] = s.TXT_flt_scan();
      next_line(s);
    }
    if (!file.glass_tape) continue;
    // Read whether or not the file was found: a missing one sets them to 0.
    const auto e = static_cast<std::size_t>(entry);
    sma_tic_scroll[e] = s.TXT_flt_scan();
    next_line(s);
    big_tic_scroll[e] = s.TXT_int_scan();
    next_line(s);
    num_mod_scroll[e] = s.TXT_int_scan();
    next_line(s);
    scale_scroll[e] = s.TXT_flt_scan();
    next_line(s);
  }
}

}  // namespace

void init_tapes_specs()
{
  xmap_class scanner;
  for (int a = 0; a < cleared_arrays; ++a) pair_arrays[a]->fill(0.0f);
  read_tapes(scanner);
  read_digit_windows(scanner);
  for (const type_spec_file& file : type_spec_files) init_cus_specs(&scanner, file.type, file.path, file.pair_count);
  scanner.close();
}
