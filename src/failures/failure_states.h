#pragma once
// The failures of one aircraft: for each of the 498 failures the mode that
// arms it and the values its triggers compare with. The mode is kept in
// `state`; only mode 6 (inoperative) counts as failed.
#include <array>

inline constexpr int fail_count = 498;        // failures 0 to 497
inline constexpr int fail_state_working = 0;  // "always working"
inline constexpr int fail_mode_mean_time = 1;
inline constexpr int fail_mode_exact_time = 2;
inline constexpr int fail_mode_at_speed = 3;
inline constexpr int fail_mode_at_altitude = 4;
inline constexpr int fail_mode_on_command = 5;
inline constexpr int fail_state_failed = 6;  // "inoperative"

inline constexpr float fail_default_mean_min = 60.0f;
inline constexpr float fail_default_left_min = 5.0f;
inline constexpr float fail_default_kias = 120.0f;
inline constexpr float fail_default_agl_ft = 100.0f;

struct failure_states {
  std::array<int, fail_count> state{};  // the mode, 0 to 6
  std::array<float, fail_count> fail_mean_min = filled(fail_default_mean_min);  // mode 1
  std::array<float, fail_count> fail_left_min = filled(fail_default_left_min);  // mode 2, counted down
  std::array<float, fail_count> fail_kias = filled(fail_default_kias);          // mode 3
  std::array<float, fail_count> fail_agl_ft = filled(fail_default_agl_ft);      // mode 4

  // Nonzero when failure i is active; out-of-range numbers are never active.
  int broken(int i) const { return static_cast<unsigned>(i) < static_cast<unsigned>(fail_count) && state[static_cast<unsigned>(i)] == fail_state_failed; }

 private:
  static constexpr std::array<float, fail_count> filled(float v)
  {
    std::array<float, fail_count> a{};
    a.fill(v);
    return a;
  }
};
