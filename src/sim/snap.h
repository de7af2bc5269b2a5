#pragma once
// Replay recorders, one per aircraft slot: the recent history of the slot's
// flight state as snapshot records in a column store, the way back from a
// stored or received record to the slot, and time queries over the history.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "sim/packed_pod_storage.h"
#include "sim/shot_struct.h"

inline constexpr int snap_slots = 20;
inline constexpr int snap_float_lanes = 7;  // a point, a vector, the time
inline constexpr int snap_time_lane = 6;
// The longest running time a record may claim, in seconds (some 115 days).
inline constexpr float snap_max_time = 1.0e7f;
inline constexpr std::size_t snap_float_bytes = 28;
inline constexpr std::size_t snap_byte_lanes = shot_bytes - snap_float_bytes;  // 2448

// Moves an interleaved array of x, y, z triples from one local frame to
// another; vector_flag 1 turns vectors without moving them.
using snap_xyz_transform = void (*)(float* xyz, int stride, int count, int vector_flag, void* ctx);

struct snap_event {
  float time = 0.0f;
  std::string text;
};

// A stretch of recorded time, seconds, both ends included.
struct snap_span {
  float start = 0.0f;
  float end = 0.0f;
};

class snap_class {
 public:
  // Where snap_io put the gear-down bit and the flap byte in the record.
  int gear_word = 0;
  unsigned gear_mask = 0;
  int flap_byte = 0;

  packed_pod_storage<unsigned, float, unsigned char, snap_float_lanes, snap_byte_lanes> items;
  std::vector<snap_event> marks;
  std::vector<snap_event> sounds;
  std::vector<snap_event> speech;
  // Time spans the flight data recorder window highlights; the path plot
  // draws a tube around the path inside each.
  std::vector<snap_span> fdr_records;

  // Fills shot from the current state of the slot (paths, weapons, flight state).
  void snap_save(int slot, shot_struct& shot, int use);
  // Applies the state between lo and hi at frac to the slot. Returns false
  // when the record is refused and nothing was changed.
  bool snap_recall(int slot, shot_struct lo, shot_struct hi, float frac, int use);

  int size() const { return static_cast<int>(items.size()); }
  // Appends a sample at the newest end.
  void append(const shot_struct& shot);
  // Appends n samples, oldest first: the same samples as n appends, filed
  // lane by lane.
  void append(const shot_struct* shots, int n);
  // Drops the oldest count samples (at least one).
  void drop_oldest(int count);
  // Sample k rebuilt as a record; k must be valid.
  void snap_get(int k, shot_struct& shot) const;

  float snap_lo_time() const;
  float snap_hi_time() const;
  float snap_totl_time(int k) const;
  int snap_for_time(float t) const;
  float snap_time_ratio(float t, int k) const;
  void grab_gear_and_flaps(int slot, int k, int& gear_down, int& flap_detent) const;
  int get_next_gear_and_flap_change(int k) const;

  // Follows the local frame when it is re-centred.
  void update_all_xyz(snap_xyz_transform transform, void* ctx);
  // Empties the recorder and tells the other machines to empty their copy.
  void zero_path();

  // Sends at most one snapshot message: the most overdue aircraft and peer.
  static void snap_net_per_acf();
  // Draws the recorded path in the local frame, as the show-path setting
  // or the map window asks.
  void path_plot() const;
};

extern std::array<snap_class, snap_slots> snap;

// Whether an aircraft or weapon path from a record may be loaded: relative
// to the install folder and never climbing out of it.
bool snap_path_is_safe(const char* path);

// A running time read from a file, made safe to step and to turn into whole
// seconds: not a number or negative gives 0, beyond snap_max_time gives
// that.
float snap_sane_time(float t);
