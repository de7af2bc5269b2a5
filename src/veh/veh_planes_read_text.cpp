// The body of a text aircraft file: sections found by their begin lines, in
// any order and number; every other line is skipped.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "panel/generic_instruments.h"
#include "utl/io_pmap.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "veh/veh_file_format.h"

namespace {

// Whether the line at p begins with word as a whole word.
bool line_starts_with(const char* p, const char* end, const char* word)
{
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(end - p) < n || std::memcmp(p, word, n) != 0) return false;
  return p + n == end || txt_is_word_end(p[n]);
}

void skip_line(xmap_class& f)
{
  while (f.cur < f.end && *f.cur != '\n') ++f.cur;
  if (f.cur < f.end) ++f.cur;
}

// Parent links count over their own section in the file and over the whole
// panel in memory; the 16-bit field wraps as the format defines.
void shift_parents(std::vector<veh_panl_class>& records, int by)
{
  for (veh_panl_class& r : records)
    if (r.parent != 0)
      r.parent = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint16_t>(r.parent) + by));
}

}  // namespace

void veh_class::read_text_sections(xmap_class& file)
{
  while (!file.at_end()) {
    while (file.cur < file.end && txt_is_blank(*file.cur)) ++file.cur;
    const char* line = file.cur;
    if (line_starts_with(line, file.end, veh_props_begin)) {
      skip_line(file);
      io_pmap_class map(IO_read);
      map.read_from_disk(file, veh_props_end);
      IO_pmap(map);
    } else if (line_starts_with(line, file.end, veh_panel_2d_begin)) {
      skip_line(file);
      read_generic_instruments(file, veh_panel_2d_end, panl);
      panel_inst_3d = static_cast<int>(panl.size());
    } else if (line_starts_with(line, file.end, veh_panel_3d_begin)) {
      skip_line(file);
      std::vector<veh_panl_class> panel_3d;
      read_generic_instruments(file, veh_panel_3d_end, panel_3d);
      // The records go after every record held, which is where their links
      // must count from; that is "_panel_inst_3d" only when a 2-D section
      // came first.
      shift_parents(panel_3d, static_cast<int>(panl.size()));
      panl.insert(panl.end(), std::make_move_iterator(panel_3d.begin()), std::make_move_iterator(panel_3d.end()));
    } else {
      skip_line(file);
    }
  }
  // The property section may name any first 3-D record; the panel read
  // decides how many records there are.
  panel_inst_3d = std::clamp(panel_inst_3d, 0, static_cast<int>(panl.size()));
}
