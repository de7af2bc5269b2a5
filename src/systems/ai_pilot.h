#pragma once
// Shared pieces of the AI pilot: the roles it flies and the small helpers
// of its laws.
#include <algorithm>

class flt_class;

// Roles of a computer-flown aircraft (its update_type).
inline constexpr int ai_role_attack = 2;
inline constexpr int ai_role_ordinary = 3;
inline constexpr int ai_role_tow_plane = 19;
inline constexpr int ai_role_formation_lead = 21;
inline constexpr int ai_role_boom_tanker = 22;
inline constexpr int ai_role_basket_tanker = 23;
inline constexpr int ai_role_drop_carrier = 24;
inline constexpr int ai_role_piggyback_carrier = 25;
inline constexpr int ai_role_piggyback_released = 35;

inline constexpr int ai_propmode_normal = 1;
inline constexpr int ai_propmode_reverse = 3;
inline constexpr int ai_prop_main_rotor = 3;

inline constexpr float ai_deg_to_rad = 0.017453294f;
inline constexpr float ai_rad_to_deg = 57.295776f;
inline constexpr float ai_ft_per_m = 3.28084f;
inline constexpr float ai_ms_per_kt = 0.5144445f;

inline float ai_clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// The value at x on the line from (x0, y0) to (x1, y1), held at the ends.
inline float ai_lerp(float x, float x0, float y0, float x1, float y1)
{
  if (x1 == x0) return y0;
  return y0 + (y1 - y0) * ai_clamp((x - x0) / (x1 - x0), 0.0f, 1.0f);
}

// Fuel on board over every tank, kg.
float ai_fuel_on_board(const flt_class& f);
// The computer keeps its aircraft's tanks half full.
void ai_keep_half_fuel(flt_class& f);
// The user's autopilot goes fully off while the computer flies slot 0.
void ai_switch_user_autopilot_off();
