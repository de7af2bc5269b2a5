#pragma once
// The placement record: where every new flight of a slot starts. It also
// remembers the last placement, so a flight reset repeats it.
#include <cstdint>

// Start kinds: how a new flight is placed. Every new flight carries one from
// its caller through the load stages and the placement to the initial state.
enum start_kind_t : int {
  start_reset_flight = 5,
  start_lat_lon_ele = 6,
  start_random_air = 7,
  start_nearest_apt = 8,
  start_ramp = 9,
  start_takeoff = 10,
  start_final_3nm = 11,
  start_final_10nm = 12,
  start_grass = 13,
  start_dirt = 14,
  start_gravel = 15,
  start_water = 16,
  start_helipad = 17,
  start_catshot = 18,
  start_glider_tow = 19,
  start_glider_winch = 20,
  start_formation = 21,
  start_refuel_boom = 22,
  start_refuel_basket = 23,
  start_air_drop = 24,
  start_piggyback = 25,
  start_carrier_appr = 26,
  start_frigate_appr = 27,
  start_rig_appr = 28,
  start_platform_appr = 29,
  start_forest_fire = 30,
  start_shuttle_full_reentry = 31,
  start_shuttle_final_reentry = 32,
  start_shuttle_full_appr = 33,
  start_shuttle_final_appr = 34,
};

// The desert base the re-entry starts (kinds 31 to 34) glide to.
inline constexpr const char* desert_base_id = "KEDW";

inline constexpr int start_kind_ramp = start_ramp;
inline constexpr int start_kind_runway = start_takeoff;

// The "PAPT" notice: airport ID (8 bytes, NUL-terminated), start kind,
// runway and end, little-endian.
inline constexpr const char* papt_label = "PAPT";
inline constexpr int papt_bytes = 20;
inline constexpr int papt_id_bytes = 8;

class reset_flt_class {
 public:
  // Places the slot for the start kind from the record. For slot 0 ATC is
  // told first and may take the flight over instead.
  void init_flt_p_any(int slot, int start_kind);

  // Stores the position into the record and places the slot there (kind 6).
  void init_flt_p_latlonele(int slot, double lat, double lon, double ele_mtr, float psi_true, float speed,
                            bool skip_atc);

  // Places the slot at an airport (an index of vec_apt): runway or ramp
  // start rwy, its second end when backwards. Tells the peers with a
  // "PAPT" notice unless the request itself came from a peer (send_notice
  // false), so two linked copies never re-place each other in a loop.
  void init_flt_p_apt(int slot, int start_kind, int apt_index, int rwy_index, int backwards_end, bool skip_atc,
                      bool send_notice = true);

  // The placement itself; ends with the slot's initial flight state.
  void init_flt_p_any_internal(int slot, int start_kind);

  // The record: eight 4-byte words.
  std::int32_t apt = 0;        // index into vec_apt
  std::int32_t rwy = 0;        // runway index, or ramp-start index for ramp starts
  std::int32_t backwards = 0;  // 1: the runway's second end ("sim/time/backwards")
  float lat = 0.0f;            // degrees
  float lon = 0.0f;
  float ele = 1524.0f;         // metres above sea level
  float psi = 0.0f;            // true heading, degrees
  float spd = 102.88889f;      // true airspeed, m/s

  // The last request by kind, for the callers that re-place a slot (the
  // crash reset and the position pass) and those who watch them.
  struct any_call {
    int slot = -1;
    int start_kind = 0;
  };
  any_call last_any;
  // The last request by position, likewise.
  struct latlonele_call {
    int slot = -1;
    double lat = 0.0, lon = 0.0, ele_mtr = 0.0;
    float psi_true = 0.0f, speed = 0.0f;
    bool flag = false;
  };
  latlonele_call last_latlonele;
};

extern reset_flt_class reset_flt;

// Fills the 20-byte "PAPT" payload; an ID is cut to 7 characters and its NUL.
void papt_pack(const char* id, int start_kind, int rwy, int backwards, unsigned char out[papt_bytes]);
// Reads a payload; false when the ID field holds no NUL (a malformed notice).
bool papt_unpack(const unsigned char in[papt_bytes], char id[papt_id_bytes], int& start_kind, int& rwy,
                 int& backwards);
