#pragma once
// The two end points of the towing line, local metres: x, y, z of the
// towing end, then of the towed end.

struct tow_line_record {
  float end[6] = {};
};

inline tow_line_record tow_line;
