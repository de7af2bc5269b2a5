#pragma once
// The data output: per data group, which outputs it goes to, and the UDP
// send buffer of DATA records.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int dout_groups = 200;
inline constexpr int dout_catalogue_groups = 133;  // groups 0 to 132 exist
// One DATA record: the group index (int32) and eight float32 values, in the
// machine's byte order.
inline constexpr std::size_t dout_record_bytes = 36;
inline constexpr int dout_values_per_record = 8;
inline constexpr int dout_part_switches = 4;

// Output modes of io_data; input applies record `row` of data_from_net.
inline constexpr int dout_mode_input = 0;
inline constexpr int dout_mode_udp = 1;
inline constexpr int dout_mode_disk = 2;
inline constexpr int dout_mode_disk_header = 3;
inline constexpr int dout_mode_graph = 4;
inline constexpr int dout_mode_cockpit_values = 6;
inline constexpr int dout_mode_cockpit_frame = 7;
inline constexpr int dout_graph_slots = 5;
inline constexpr int dout_graph_samples = 18000;

class dout_class {
 public:
  // Computes the group's values and hands them to the output of the mode,
  // as row `row` of this frame's pass; nothing when that output is off.
  void io_data(int mode, int group, int row);
  // Empties the graph, restarts its clock and the distance, and writes a
  // header block for the groups selected for "Data.txt".
  void reset_data();
  // The network connections window: draws it and applies this frame's edits.
  void inet_wind();
  // The "Data Set" and "Data See" tabs of the data input and output window.
  void dout_wind_set();
  void dout_wind_see();
  int disk_sel_changed = 0;  // a data-file box changed; the header is rewritten on leaving the window
  // Draws the element detail of one kind of part (0 rotors, 1 propellers,
  // 2 wings, 3 stabs) in the cockpit display from height *y down, lowering
  // *y by what it drew.
  void io_part(int kind, float* y);

  std::array<int, dout_groups> data_to_internet{};
  std::array<int, dout_groups> data_to_disk{};
  std::array<int, dout_groups> data_to_graph{};
  std::array<int, dout_groups> data_to_screen{};  // "_Breal": shown in the cockpit in flight
  // "_Psumm0" to "3": detail switches of the cockpit display for rotors,
  // propellers, wings and stabs.
  std::array<int, dout_part_switches> dump_parts_props{};
  int output_internet = 1;   // "internet"
  int output_disk = 1;       // "disk file"
  int output_graphical = 1;  // "graphical"
  int output_cockpit = 1;    // "cockpit display"
  int disk_any_sel = 0;      // the data file is on and has a group selected
  float dist = 0.0f;  // "sim/flightmodel/controls/dist", metres flown by the user's aircraft

  std::array<std::uint8_t, dout_groups * dout_record_bytes> send_buffer{};
  std::array<std::uint8_t, dout_groups * dout_record_bytes> data_from_net{};  // the last DATA received
  // The graph: sample times since graph_t0 and samples by slot, column and
  // ring index (-999 where there is none).
  float graph_t0 = 0.0f;
  int graph_cntr = 0;
  std::array<float, dout_graph_samples> graph_time{};
  std::array<std::array<std::array<float, dout_graph_samples>, dout_values_per_record>, dout_graph_slots> graph_hist{};
};

extern dout_class dout;
