/*
 * Moves groups of simulator values to the network, the log, the graph and the cockpit display, and
 * stores received values back. io_data is the entry: it checks the output's switch and the ranges
 * of group and row, then calls one helper for the mode. The helpers begin with read_row, which
 * fetches the group's columns and decides which are in use and what they show. A group picks the
 * catalogue entry, while a row picks the place in a buffer or on the screen. Log writes share one
 * stream and hold its lock while writing.
 */
#include "net/dout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "net/dout_catalogue.h"
#include "net/dout_columns.h"
#include "net/inet.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ui/wins.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/le_bytes.h"
#include "veh/veh_part_names.h"

dout_class dout;

namespace {

constexpr float output_limit = 9989999616.0f;
// Sixteen fields of five characters with one separator between them: 16 * 5 + 15 = 95.
constexpr std::size_t word_chars = 95;
constexpr std::size_t field_width = 5;
constexpr std::size_t field_step = 6;

// A group at one moment: the columns with their pointers to the live variables, whether each is in
// use, and the scaled value to put out.
struct row_state {
  dout_row cols;
  std::array<bool, dout_values_per_record> used{};
  std::array<float, dout_values_per_record> out{};
};

// An integer pointer takes precedence over a float one; a column with neither reads as empty.
float value_of(const dout_column& c) { return c.i ? static_cast<float>(*c.i) : c.f ? *c.f : dout_val_empty; }

row_state read_row(int group)
{
  row_state s;
  s.cols = dout_columns(group);
  const int kind = dout_catalogue[static_cast<std::size_t>(group)].kind;
  for (int k = 0; k < dout_values_per_record; ++k) {
    const dout_column& c = s.cols[static_cast<std::size_t>(k)];
    const float v = value_of(c);
    // Judged on the raw value, before scaling, so the empty marker is recognised whatever the
    // factor is.
    s.used[static_cast<std::size_t>(k)] = v != dout_val_empty && (kind == dout_kind_always || use_data(kind, k));
    // Integers go out unscaled, and spare columns carry the empty marker without being multiplied.
    float out = c.i ? v : (c.spare() ? dout_val_empty : v * c.factor);
    // Infinity becomes the limit with its sign; NaN passes through unchanged.
    if (!std::isnan(out)) out = std::clamp(out, -output_limit, output_limit);
    s.out[static_cast<std::size_t>(k)] = out;
  }
  return s;
}

// Field n (0 to 15) of the column words: five characters, '_' as a blank.
std::string word(int group, int n)
{
  std::string w(dout_catalogue[static_cast<std::size_t>(group)].words);
  // Padding to the full length keeps substr in range for short catalogue texts, as it throws when
  // the start lies past the end.
  w.resize(word_chars, '\0');
  // Field 3 starts at 18 and takes characters 18 to 22; the last field, 15, starts at 90 and ends
  // exactly at 95.
  std::string f = w.substr(static_cast<std::size_t>(n) * field_step, field_width);
  for (char& ch : f)
    if (ch == '_') ch = ' ';
  return f;
}

constexpr int flight_plan_group = 128;  // its received legs go back into the plan

// Stores one received record into the live variables. Columns that are unused here, or marked
// empty in the record, keep their present value.
void apply_input(int group, int row)
{
  const dout_group_info& info = dout_catalogue[static_cast<std::size_t>(group)];
  int dummy = 0;
  // The override flag this group controls. Groups without one write to a local dummy, so the code
  // below needs no special case.
  int& flag = info.flag ? inet.*(info.flag) : (group == 131 ? ren.override_groundplane : dummy);
  row_state s = read_row(group);
  const unsigned char* rec = dout.data_from_net.data() + static_cast<std::size_t>(row) * dout_record_bytes;
  // Starts cleared and is raised only by a usable value in a column masked 'x', so a record with
  // those columns empty switches the override off.
  flag = 0;
  for (int k = 0; k < dout_values_per_record; ++k) {
    // A record is a four-byte group number followed by four-byte little-endian floats, so column 2
    // starts at byte 12.
    const float v = std::bit_cast<float>(UTL_get_le32(rec + 4 + 4 * k));
    const dout_column& c = s.cols[static_cast<std::size_t>(k)];
    // A NaN or endless value from outside would spread through the flight
    // model; it is left out like -999.
    if (!s.used[static_cast<std::size_t>(k)] || v == dout_val_empty || !std::isfinite(v)) continue;
    // One of the pointers is set here, since a column with neither reads as empty and is not
    // marked used. The integer limit is the largest float below 2^31, because converting anything
    // larger is undefined. The float branch undoes the scaling of read_row: with factor 2, a
    // received 10 is stored as 5.
    if (c.i)
      *c.i = static_cast<int>(std::clamp(v, -2147483520.0f, 2147483520.0f));
    else
      *c.f = v / c.factor;
    if (info.mask[k] == 'x') flag = 1;
  }
  if (group == flight_plan_group) {
    // The leg gets the values as they arrived, including the ones the loop above left out.
    float received[dout_values_per_record];
    for (int k = 0; k < dout_values_per_record; ++k) received[k] = std::bit_cast<float>(UTL_get_le32(rec + 4 + 4 * k));
    dout_plan_leg_write_back(received);
  }
}

void fill_record(int group, int row)
{
  const row_state s = read_row(group);
  unsigned char* rec = dout.send_buffer.data() + static_cast<std::size_t>(row) * dout_record_bytes;
  UTL_put_le32(rec, static_cast<std::uint32_t>(group));
  // Unused columns are written as well, so the record keeps its fixed length and column positions.
  for (int k = 0; k < dout_values_per_record; ++k)
    UTL_put_le32(rec + 4 + 4 * k, std::bit_cast<std::uint32_t>(s.out[static_cast<std::size_t>(k)]));
}

void write_cells(int group)
{
  const row_state s = read_row(group);
  std::string line;
  for (int k = 0; k < dout_values_per_record; ++k) {
    if (!s.used[static_cast<std::size_t>(k)]) continue;
    char cell[40];
    // Gives 13 characters plus " | ", 16 in all, the same width as a heading from write_header, so
    // values line up under their titles.
    std::snprintf(cell, sizeof cell, "%13.5g | ", static_cast<double>(s.out[static_cast<std::size_t>(k)]));
    line += cell;
  }
  // The text is complete before the lock is taken, so it is held for one write and the cells of a
  // group stay together.
  const std::lock_guard<std::mutex> hold(g_log_stream_lock);
  dat << line;
}

void write_header(int group)
{
  const row_state s = read_row(group);
  std::string line;
  for (int k = 0; k < dout_values_per_record; ++k) {
    if (!s.used[static_cast<std::size_t>(k)]) continue;
    std::string top = word(group, 2 * k), bottom = word(group, 2 * k + 1);
    // Blanks turn back into '_', so a heading is a single unbroken word in the log.
    std::replace(top.begin(), top.end(), ' ', '_');
    std::replace(bottom.begin(), bottom.end(), ' ', '_');
    line += "  " + top + "," + bottom + " | ";
  }
  const std::lock_guard<std::mutex> hold(g_log_stream_lock);
  dat << line;
}

void graph_sample(int group, int slot)
{
  const row_state s = read_row(group);
  // Slot 0 advances the ring position and stamps the time for all slots, so it has to come first
  // in each round; the others write at the position it set.
  if (slot == 0) {
    // Wraps to 0 after the last sample and then overwrites the oldest ones.
    dout.graph_cntr = (dout.graph_cntr + 1) % dout_graph_samples;
    dout.graph_time[static_cast<std::size_t>(dout.graph_cntr)] = xtim.total_running_time - dout.graph_t0;
  }
  // Unused columns store the empty marker, which replaces the old sample left at this position.
  for (int k = 0; k < dout_values_per_record; ++k)
    dout.graph_hist[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)]
                   [static_cast<std::size_t>(dout.graph_cntr)] =
        s.used[static_cast<std::size_t>(k)] ? s.out[static_cast<std::size_t>(k)] : dout_val_empty;
}

// Cockpit row r: a left column of eight hanging from the top, then a right
// column at the same heights.
void cockpit_row_place(int row, float& x0, float& yc)
{
  // Row 9 becomes the second place of the right column: k is 1, and yc is 687 plus the extra
  // height above 768.
  const int k = row < 8 ? row : row - 8;
  x0 = row < 8 ? 2.0f : 2.0f * wins.x_center_off + 733.0f;
  yc = 725.0f - 38.0f * static_cast<float>(k) + wins.y_above_768;
}

constexpr int col_cockpit = 56;

void cockpit_frame(int group, int row)
{
  const row_state s = read_row(group);
  float x0 = 0.0f, yc = 0.0f;
  cockpit_row_place(row, x0, yc);
  OGL_grayrect(x0, yc - 12.0f, x0 + 289.0f, yc + 19.0f, 0.5f);
  for (int k = 0; k < dout_values_per_record; ++k) {
    if (!s.used[static_cast<std::size_t>(k)]) continue;
    // Labels are set from the left here, 30 short of the right edge to which cockpit_values sets
    // the number of the same column.
    const float x = x0 + 6.0f + 36.0f * static_cast<float>(k);
    OGL_string(col_cockpit, x, yc + 10.0f, word(group, 2 * k), 0.0f, charset_mono6, just_left);
    OGL_string(col_cockpit, x, yc - 10.0f, word(group, 2 * k + 1), 0.0f, charset_mono6, just_left);
  }
}

void cockpit_values(int group, int row)
{
  const row_state s = read_row(group);
  float x0 = 0.0f, yc = 0.0f;
  cockpit_row_place(row, x0, yc);
  for (int k = 0; k < dout_values_per_record; ++k) {
    if (!s.used[static_cast<std::size_t>(k)]) continue;
    const float v = s.out[static_cast<std::size_t>(k)];
    const float a = std::fabs(v);
    // Keeps about four digits: 1234, 123.4, 12.34, 1.234. The limits lie just under the powers of
    // ten, so 9.9996 is shown with two decimals and does not round up to the longer 10.000.
    const int decimals = a > 999.9f ? 0 : a > 99.9f ? 1 : a > 9.9f ? 2 : 3;
    OGL_number(col_cockpit, x0 + 36.0f + 36.0f * static_cast<float>(k), yc - 1.0f, v, 4, decimals, charset_mono6,
               sf_plain, just_right);
  }
}

}  // namespace

void dout_class::io_data(int mode, int group, int row)
{
  // A mode whose output is switched off returns before any value is read. Input has no switch
  // here.
  if (mode == dout_mode_udp && !output_internet) return;
  if ((mode == dout_mode_disk || mode == dout_mode_disk_header) && !output_disk) return;
  if (mode == dout_mode_graph && !output_graphical) return;
  if ((mode == dout_mode_cockpit_values || mode == dout_mode_cockpit_frame) && !output_cockpit) return;
  // The helpers index the catalogue and the buffers without checks of their own and rely on this
  // test.
  if (group < 0 || group >= dout_catalogue_groups || row < 0 || row >= dout_groups) return;
  switch (mode) {
    case dout_mode_input: apply_input(group, row); break;
    case dout_mode_udp: fill_record(group, row); break;
    case dout_mode_disk: write_cells(group); break;
    case dout_mode_disk_header: write_header(group); break;
    case dout_mode_graph:
      // The graph has five slots; more selections than that are not drawn.
      if (row < dout_graph_slots) graph_sample(group, row);
      break;
    case dout_mode_cockpit_values: cockpit_values(group, row); break;
    case dout_mode_cockpit_frame: cockpit_frame(group, row); break;
    default: break;
  }
}

void dout_class::reset_data()
{
  for (auto& slot : graph_hist)
    for (auto& column : slot) column.fill(dout_val_empty);
  // Needs both the disk switch and at least one selected group; otherwise no headings are written.
  disk_any_sel = output_disk && std::any_of(data_to_disk.begin(), data_to_disk.end(), [](int v) { return v != 0; });
  if (disk_any_sel) {
    {
      // The inner block releases the lock before the loop, because write_header takes the same
      // mutex, and locking a std::mutex twice in one thread is undefined and usually hangs.
      const std::lock_guard<std::mutex> hold(g_log_stream_lock);
      dat << "\n";
    }
    // The row is 0 merely to pass the range check, as headings do not depend on it.
    for (int g = 0; g < dout_groups; ++g)
      if (data_to_disk[static_cast<std::size_t>(g)]) io_data(dout_mode_disk_header, g, 0);
    const std::lock_guard<std::mutex> hold(g_log_stream_lock);
    dat << "\n";
  }
  dist = 0.0f;
  // Sample times are stored relative to this moment, so the graph's time starts again from zero.
  graph_t0 = xtim.total_running_time;
}
