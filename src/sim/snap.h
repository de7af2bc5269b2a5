#pragma once
// Replay recorders, one per aircraft slot, holding flight snapshots in time
// order.
#include <array>
#include <cstddef>
#include <deque>

inline constexpr int snap_slots = 20;
inline constexpr int shot_head_values = 7;  // the first is the sample's time
inline constexpr std::size_t shot_tail_bytes = 2448;

// One packed flight snapshot.
struct shot_struct {
  float head[shot_head_values] = {};
  unsigned char tail[shot_tail_bytes] = {};
};
static_assert(sizeof(shot_struct) == 2476);

class snap_class {
 public:
  // Packs the slot's current flight state into the snapshot.
  void snap_save(int slot, shot_struct& shot, int flags);
  // The running time stored with sample `index`.
  float snap_totl_time(int index) const;

  int size() const { return static_cast<int>(shots.size()); }
  void append(const shot_struct& shot) { shots.push_back(shot); }
  // Drops the oldest `count` samples (all of them when there are fewer).
  void drop_oldest(int count);

 private:
  std::deque<shot_struct> shots;
};

extern std::array<snap_class, snap_slots> snap;
