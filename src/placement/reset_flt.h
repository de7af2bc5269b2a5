#pragma once
// The placement record: where the user asked a new flight to start.
#include <cstdint>

inline constexpr int start_kind_ramp = 9;
inline constexpr int start_kind_runway = 10;

class reset_flt_class {
 public:
  // Starts a new flight for the plane at an airport (an index of vec_apt)
  // on a ramp (start kind 9) or runway (10). skip_atc_check passes over the
  // traffic spawner's consent for the user aircraft.
  void init_flt_p_apt(int plane, int start_kind, int apt_index, int sel_1, int sel_2, bool skip_atc_check);

  std::int32_t apt_index = 0;
  std::int32_t sel_1 = 0;  // runway or ramp selection
  std::int32_t sel_2 = 0;
};

extern reset_flt_class reset_flt;
