/*
 * Turns the selected data groups into rows for the graph, the disk file, the UDP receiver and the
 * tablets, all through fill_rows. Graph and disk rows need a recording; the network output does
 * not. Two static deadlines, kept between frames, pace disk and UDP, while timer ticks pace the
 * graph and the tablets.
 */
#include "shell/frame_data_output.h"

#include <string>

#include "net/dout.h"
#include "net/inet.h"
#include "shell/output_deadline.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

namespace {

constexpr double microseconds_per_second = 1.0e6;

// Calls io_data for every selected group, rows counted from 0; the count.
int fill_rows(int mode, const std::array<int, dout_groups>& selected)
{
  // Rows are packed: with groups 3 and 7 selected they become rows 0 and 1, so the count is also
  // the length of the filled part.
  int rows = 0;
  for (int group = 0; group < dout_groups; ++group)
    if (selected[static_cast<std::size_t>(group)]) dout.io_data(mode, group, rows++);
  return rows;
}

void send_data(int connection)
{
  const int rows = fill_rows(dout_mode_udp, dout.data_to_internet);
  if (rows < 1) return;
  const std::size_t bytes = static_cast<std::size_t>(rows) * dout_record_bytes;
  inet.inet_send("DATA", dout.send_buffer.data(), bytes, connection);
  if (mnw.debug_network)
    xer_write("ok we have loaded up " + std::to_string(rows) + ", data_structs, at size " +
              std::to_string(dout_record_bytes) + " each, for total " + std::to_string(bytes) + " to send!\n");
}

}  // namespace

void frame_data_output(int recording)
{
  static output_deadline disk_deadline;
  static output_deadline inet_deadline;

  // Both deadlines are asked every frame, even with their output off, so neither depends on the
  // switches tested below.
  const double now = static_cast<double>(xtim_class::microsecs()) / microseconds_per_second;
  const bool disk_due = disk_deadline.due(now, xtim.frame_period, inet.disk_data_rate);
  const bool inet_due = inet_deadline.due(now, xtim.smoothed_frame_period, inet.network_data_rate);

  if (recording) {
    if (xtim.sim_tick[tick_0_05s] && dout.output_graphical) fill_rows(dout_mode_graph, dout.data_to_graph);
    // The tests run left to right, so rows are written only when due and enabled, and the closing
    // line break follows only if there was at least one.
    if (disk_due && dout.output_disk && fill_rows(dout_mode_disk, dout.data_to_disk) > 0) {
      std::lock_guard<std::mutex> lock(g_log_stream_lock);
      dat << "\n";
    }
  }

  if (inet.in_use[inet_data_receiver] && inet_due && dout.output_internet) send_data(inet_data_receiver);

  // The tablets do not wait for the UDP rate. With the "internet" output
  // off no row is filled, so they get no message rather than stale rows.
  for (int k = inet_first_tablet; k < inet_first_tablet + inet_tablet_count; ++k)
    if (inet.in_use[static_cast<std::size_t>(k)] && xtim.real_tick[tick_0_025s] && dout.output_internet) send_data(k);
}
