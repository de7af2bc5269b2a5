#pragma once
// The two end points of the towing line, local metres: x, y, z of the
// towing end, then of the towed end.

// Where each end starts in tow_line_record::end.
inline constexpr int tow_line_far = 0;   // the tow aircraft's hook or the winch
inline constexpr int tow_line_near = 3;  // the user's own hook

struct tow_line_record {
  float end[6] = {};
};

inline tow_line_record tow_line;
