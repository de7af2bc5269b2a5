#pragma once
// The airport table of the current planet and its lookups. An airport's
// index in vec_apt is its identity for every subsystem until the next
// planet load rebuilds the table.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::size_t apt_icao_size = 5;  // 4 characters and a NUL

// Header row codes of the airport file, kept in vec_apt_struct::apt_type.
inline constexpr std::uint8_t apt_type_land = 1;
inline constexpr std::uint8_t apt_type_seaplane = 16;
inline constexpr std::uint8_t apt_type_heliport = 17;

// Packed attribute words of a runway: common_flags describes the whole
// runway, end1_flags and end2_flags one end each. A field reads as
// (word >> offset) & mask; one-bit fields with mask 1.
inline constexpr std::uint32_t rwy_surface_mask = 15;
inline constexpr int rwy_shoulder_offset = 4;
inline constexpr std::uint32_t rwy_shoulder_mask = 7;
inline constexpr int roughness_offset = 7;
inline constexpr int lgt_edge_offset = 19;
inline constexpr std::uint32_t lgt_edge_mask = 3;
inline constexpr int rcls_offset = 21;
inline constexpr int dis_remaining_offset = 22;
inline constexpr int end_sign_offset = 23;
inline constexpr int sealane_offset = 24;
inline constexpr int helipad_offset = 25;
inline constexpr int common_flags_count = 26;
inline constexpr std::uint32_t lgt_gls_mask = 7;
inline constexpr int gls_slope_offset = 3;
inline constexpr int lgt_app_offset = 15;
inline constexpr std::uint32_t lgt_app_mask = 15;
inline constexpr int rwy_markings_offset = 19;
inline constexpr std::uint32_t rwy_markings_mask = 7;
inline constexpr int tdzl_offset = 22;
inline constexpr int reil_offset = 23;
inline constexpr std::uint32_t reil_mask = 3;
inline constexpr int per_side_flags_count = 25;
// The roughness and glide-slope angle fields are 12 bits wide.
inline constexpr std::uint32_t rwy_fraction_mask = 4095;
inline constexpr float gls_angle_full_scale_deg = 30.0f;

enum rwy_surface_type : int {
  surf_none = 0, surf_asphalt, surf_concrete, surf_grass, surf_dirt, surf_gravel,
  surf_lakebed, surf_snow, surf_transparent, surf_water
};
enum rwy_shoulder_type : int { shoulder_none = 0, shoulder_asphalt, shoulder_concrete, shoulder_3, shoulder_4 };
enum rwy_markings_type : int {
  mark_none = 0, mark_visual, mark_non_precision, mark_non_precision_uk, mark_precision, mark_precision_uk
};
enum lgt_edge_type : int { edge_none = 0, edge_runway, edge_helipad };
enum lgt_gls_type : int {
  gls_none = 0, gls_vasi, gls_papi, gls_papi_left, gls_papi_right, gls_shuttle_papi, gls_tricolor_vasi, gls_guard
};
enum lgt_app_type : int {
  app_none = 0, app_alsf_1, app_alsf_2, app_calvert, app_calvert_2, app_ssalr, app_ssalf, app_ssals,
  app_sals, app_malsr, app_malsf, app_mals, app_odals, app_rail
};
enum lgt_reil_type : int { reil_none = 0, reil_omni, reil_uni };
enum lgt_beacon_type : int { beacon_none = 0, beacon_airport, beacon_seaplane, beacon_heliport, beacon_military };

inline constexpr std::size_t rwy_id_size = 4;  // 3 characters and a NUL

// One runway, helipad or sea lane. End 1 is the end the file lists first.
struct vec_rwy_struct {
  double ctr_lon = 0.0;  // the mean of the two end longitudes
  double ctr_lat = 0.0;  // the mean of the two end latitudes
  float heading = 0.0f;  // true, from end 1 to end 2, 0 to 360
  float length_mtr = 0.0f;
  double end1_lat = 0.0, end1_lon = 0.0;
  double end2_lat = 0.0, end2_lon = 0.0;
  float width_mtr = 0.0f;
  float end1_displaced_mtr = 0.0f, end2_displaced_mtr = 0.0f;
  float end1_blastpad_mtr = 0.0f, end2_blastpad_mtr = 0.0f;
  float shoulder_ratio = 0.0f;  // shoulder width over runway width
  char end1_id[rwy_id_size] = {};
  char end2_id[rwy_id_size] = {};
  std::uint32_t common_flags = 0;
  std::uint32_t end1_flags = 0;
  std::uint32_t end2_flags = 0;

  void encode(rwy_surface_type surface, rwy_shoulder_type shoulder, float roughness, lgt_edge_type edge,
              int centreline, int distance_signs, int end_sign, int sealane, int helipad, lgt_gls_type gls1,
              lgt_gls_type gls2, float gls_angle1, float gls_angle2, lgt_app_type app1, lgt_app_type app2,
              rwy_markings_type markings1, rwy_markings_type markings2, int tdzl1, int tdzl2,
              lgt_reil_type reil1, lgt_reil_type reil2);
  void set_shoulder(rwy_shoulder_type shoulder);
  // A runway from its centre, true heading and length in metres: end 1
  // half a length behind the centre, end 2 half a length ahead.
  void init_from_ctr(double lat, double lon, double heading_deg, double length);
  // Centre, heading and length from the two ends.
  void build_cache();

  int surface() const { return static_cast<int>(common_flags & rwy_surface_mask); }
  bool is_sealane() const { return ((common_flags >> sealane_offset) & 1u) != 0; }
  bool is_helipad() const { return ((common_flags >> helipad_offset) & 1u) != 0; }
};

// The stored form of a runway end designator: "9" -> "09", "9L" -> "09L";
// a helipad name ("H...") is kept, cut to the field.
void format_rwy_strs(std::string designator, char* out);

// One end of a runway of vec_apt: end false is the record's end 1, true
// its end 2. Valid until the table is rebuilt.
struct rwy_end_ref {
  vec_rwy_struct* rwy = nullptr;
  bool end = false;
};

// One start location (ramp, gate, tie-down).
struct vec_sta_struct {
  double lat = 0.0;
  double lon = 0.0;
  float heading = 0.0f;  // true, 0 to 360
  std::string name;
};

// One airport. Every airport of a loaded table has at least one runway; the
// first one's centre stands for the airport's position.
struct vec_apt_struct {
  std::uint8_t apt_type = 0;
  char icao[apt_icao_size] = {};
  std::string file_path;
  // The airport's rows in file_path: from the first byte after its header
  // line to just past the code of the row that ended them.
  std::int32_t file_start = 0;
  std::int32_t file_end = 0;
  std::int32_t file_version = 0;
  float elevation_mtr = 0.0f;
  std::string name;
  // Runway ends, taxiway pieces, signs and pavement nodes; empty (min above
  // max) until one is added.
  float lon_min = 9.9e9f, lat_min = 9.9e9f, lon_max = -9.9e9f, lat_max = -9.9e9f;
  double tower_lat = 0.0, tower_lon = 0.0;
  float tower_height_mtr = 0.0f;
  double beacon_lat = 0.0, beacon_lon = 0.0;
  std::int32_t beacon_type = beacon_none;
  // Frequencies in the file's integer form (12345 is 123.45 MHz), with the
  // row code (50 to 56; 53 ground, 54 tower) and name of each.
  std::vector<std::uint16_t> freqs;
  std::vector<std::string> freq_names;
  std::vector<std::uint16_t> freq_codes;
  std::vector<vec_rwy_struct> runways;
  std::vector<vec_sta_struct> starts;
  std::uint16_t atis_freq = 0;  // in the units of the COM frequencies; 0 none

  float get_longest_rwy_mtrs() const;
  // True when one of the frequency rows is a tower's (row code 54).
  bool has_atc_twr() const;
  void add_to_bounds(double lat, double lon);
};

extern std::vector<vec_apt_struct> vec_apt;

// The airports of the scenery region loaded at present; the region loader
// refills it whenever a region starts. Positions are local airport numbers.
extern std::vector<std::int32_t> apt_lcl_to_wrl;

// The first four characters of an identifier as one integer, first character
// in the lowest byte, a missing character as 0: two identifiers that share
// their first four characters are the same airport.
std::int32_t apt_icao_key(std::string_view id);

// Airport key -> index of the first airport in table order with that key.
extern std::unordered_map<std::int32_t, int> apt_icao_hash;

// Longitude of the first runway's centre -> airport index; equal keys keep
// table order.
extern std::multimap<float, int> apt_long_hash;

// The indices of the airports whose identifier, or with search_names also
// whose name, holds filter anywhere, ignoring letter case; every airport
// for an empty filter. Table order.
void apt_refilter(const std::string& filter, std::vector<int>& out, int search_names);

// The identifier or name of airport (*list)[row], list being the
// std::vector<int> apt_refilter filled; empty for a row or index outside.
std::string apt_fetch_icao(int row, void* list);
std::string apt_fetch_name(int row, void* list);
