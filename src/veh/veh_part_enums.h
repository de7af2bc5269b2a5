#pragma once
// The enumerations that part records store by name, with their name tables:
// the position of a name in its table is the value it stands for.
#include <cstdint>

// The kind of a light.
enum class veh_lite_type : std::int32_t {
  landing,
  taxi,
  spot,
  generic,
  nav_left,
  nav_right,
  nav_tail,
  strobe,
  beacon_rotate,
  beacon_strobe,
};
inline constexpr int veh_lite_type_count = 10;
inline constexpr const char* veh_lite_type_names[veh_lite_type_count] = {
    "landing", "taxi", "spot", "generic", "nav_left", "nav_right", "nav_tail", "strobe", "beacon_rotate", "beacon_strobe"};

// How an attached object follows the landing gear it is fixed to.
enum class gear_att_mode : std::int32_t { strut, strut_v9, wheel_v9 };
inline constexpr int gear_att_mode_count = 3;
inline constexpr const char* gear_att_mode_names[gear_att_mode_count] = {"strut", "strut_v9", "wheel_v9"};

// The engine type; an engine record holds it as a plain int.
enum engn_enum : std::int32_t {
  RCP_CRB,  // carburetted reciprocating
  RCP_INJ,  // injected reciprocating
  TRB_FRE,  // free turbine
  ELE,      // electric
  JET_LOB,  // low-bypass jet
  JET_HIB,  // high-bypass jet
  ROC,      // rocket
  TIP,      // tip rocket
  TRB_FIX,  // fixed turbine
};
inline constexpr int engn_enum_count = 9;
inline constexpr const char* engn_enum_names[engn_enum_count] = {"RCP_CRB", "RCP_INJ", "TRB_FRE", "ELE",    "JET_LOB",
                                                                 "JET_HIB", "ROC",     "TIP",     "TRB_FIX"};
