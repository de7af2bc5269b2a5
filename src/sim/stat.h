#pragma once
// The shared state of networked copies of the simulator. "STAT" carries
// the time, one cell of the weather region with the region's seed and
// regeneration flag, the fire points and (towards extra visuals and from
// instructor consoles) the number of aircraft, the user aircraft's loads,
// fuel and centre of gravity, the two vision switches and its failures.
// "ZOOM" carries the master's view state to its extra visuals. Both travel
// as little-endian 4-byte words, packed field by field from the live state
// and unpacked into it. Main thread only.
#include <array>
#include <cstddef>

inline constexpr const char* stat_label = "STAT";
inline constexpr const char* zoom_label = "ZOOM";
inline constexpr std::size_t stat_bytes = 440;
inline constexpr std::size_t zoom_bytes = 64;
inline constexpr int stat_float_words = 83;          // offsets 0 to 331
inline constexpr std::size_t stat_int_offset = 332;  // the counted ints follow the floats
inline constexpr int stat_int_words = 11;            // offsets 332 to 375
inline constexpr std::size_t stat_fail_offset = 376;  // the failure bitmap, outside the count
inline constexpr int stat_fail_words = 16;
// Cells of the 17 x 17 weather grid: a receiver rebuilds its weather once
// it has read this many after a regeneration.
inline constexpr int stat_cells_per_regen = 289;

class stat_class {
 public:
  // The STAT record as it travels; the listener copies a received payload
  // here before unpacking.
  std::array<unsigned char, stat_bytes> bytes{};

  int se_type = 0;       // 0 packing and sending, 1 unpacking
  int stat_f_index = 0;  // words of the float area walked so far
  int stat_i_index = 0;  // words of the counted int area walked so far

  // Direction 0 packs the STAT record and sends it to the connection;
  // direction 1 unpacks a received record whose index byte was
  // `connection`, taking what the sender's role allows.
  void io_stat(int direction, int connection);
  // Direction 0 packs net_zoom from the view state and sends it to the
  // connection; direction 1 unpacks net_zoom on a machine that has a
  // master (connections 39 to 41). Other directions do nothing.
  void io_zoom(int direction, int connection);
  // Both areas must have been walked in full; a fatal alert otherwise.
  void check_indices();
  void zero_indices(int direction);
};

extern stat_class net_stat;
// The ZOOM record as it travels.
extern std::array<unsigned char, zoom_bytes> net_zoom;
