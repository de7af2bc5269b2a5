#pragma once
// The positions a controller works: three at an airport, two in airspace.
#include <cstdint>

enum ATCControllerRole : std::int32_t {
  atc_ControllerRole_Invalid = 0,
  atc_ControllerRole_Del = 1,
  atc_ControllerRole_Gnd = 2,
  atc_ControllerRole_Twr = 3,
  atc_ControllerRole_Tracon = 4,
  atc_ControllerRole_Ctr = 5,
};

// Indexed by role; the entry after the last role is null.
inline constexpr const char* ATCControllerRoleText[7] = {
    "atc_ControllerRole_Invalid", "atc_ControllerRole_Del",    "atc_ControllerRole_Gnd", "atc_ControllerRole_Twr",
    "atc_ControllerRole_Tracon",  "atc_ControllerRole_Ctr",    nullptr};

inline bool ATCIsAirportRole(std::int32_t role)
{
  return role >= atc_ControllerRole_Del && role <= atc_ControllerRole_Twr;
}
inline bool ATCIsAirspaceRole(std::int32_t role)
{
  return role == atc_ControllerRole_Tracon || role == atc_ControllerRole_Ctr;
}
// The role text, safe for any value.
inline const char* ATCRoleText(std::int32_t role)
{
  return role >= 0 && role <= atc_ControllerRole_Ctr ? ATCControllerRoleText[role] : ATCControllerRoleText[0];
}
