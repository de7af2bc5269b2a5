#pragma once
// The failure states of one aircraft: one integer per failure.
#include <array>

inline constexpr int fail_count = 498;        // failures 0 to 497
inline constexpr int fail_state_working = 0;
inline constexpr int fail_state_failed = 6;

struct failure_states {
  std::array<int, fail_count> state{};  // fail_state_working or fail_state_failed

  // Nonzero when failure i is active; out-of-range numbers are never active.
  int broken(int i) const { return i >= 0 && i < fail_count && state[static_cast<unsigned>(i)] == fail_state_failed; }
};
