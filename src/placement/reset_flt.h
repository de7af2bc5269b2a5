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

  // Starts a new flight for the slot at a position, true heading (degrees)
  // and speed (metres per second).
  void init_flt_p_latlonele(int slot, double lat, double lon, double ele_mtr, float psi_true,
                            float speed, bool flag);

  // Starts a new flight for the slot in the way start_kind names (a repeat
  // of the last reset, the default airport, ...).
  void init_flt_p_any(int slot, int start_kind);

  // The last placement by position, kept until flights are placed.
  struct latlonele_call {
    int slot = -1;
    double lat = 0.0, lon = 0.0, ele_mtr = 0.0;
    float psi_true = 0.0f, speed = 0.0f;
    bool flag = false;
  };
  latlonele_call last_latlonele;
  // The last placement by kind, kept likewise.
  struct any_call {
    int slot = -1;
    int start_kind = 0;
  };
  any_call last_any;

  std::int32_t apt_index = 0;
  std::int32_t sel_1 = 0;  // runway or ramp selection
  std::int32_t sel_2 = 0;
};

extern reset_flt_class reset_flt;
