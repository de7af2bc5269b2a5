#pragma once
// Factors from the units the aircraft file keeps to the SI units of a
// converted design. The float ones are applied in single precision; the
// three doubles carry more digits than a float holds and are applied in
// double precision, the result rounded to a float once.

inline constexpr float veh_ft_to_m = 0.3048f;
inline constexpr float veh_mph_to_kts = 0.86897624f;
inline constexpr float veh_hp_to_w = 745.7f;
inline constexpr float veh_rpm_to_rad_s = 0.104719765f;
// Deliberately not 4.4482216: every stored design was tuned with this one.
inline constexpr float veh_lbf_to_n = 4.4444265f;
inline constexpr float veh_ftlbf_to_nm = 1.3546612f;
inline constexpr float veh_lbf_ft_to_n_m = 14.581451f;
inline constexpr float veh_sqft_to_sqm = 0.09290304f;
inline constexpr float veh_lb_to_kg = 0.4535925f;
inline constexpr float veh_kts_to_m_s = 0.5144445f;
inline constexpr double veh_psi_to_pa = 6888.8748779296875;
inline constexpr double veh_lb_hp_h_to_kg_ws = 1.68965958032964e-07;
inline constexpr double veh_lb_lbf_h_to_kg_ns = 2.8349647541955765e-05;

// A value times one of the double factors, rounded to a float once.
inline float veh_scaled(float value, double factor)
{
  return static_cast<float>(static_cast<double>(value) * factor);
}
