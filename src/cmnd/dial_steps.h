#pragma once
// How held commands move dials and levers: limits, wrap-around and the
// snap that keeps a stepped dial on whole multiples of its step.

// v limited to the closed range lo..hi.
float dial_clamp(float v, float lo, float hi);

// v brought into 0..period the way a turning knob wraps: below 0 gains
// whole periods, above period loses them; 0 and period themselves stay.
float dial_wrap(float v, float period);
inline float dial_wrap_360(float deg) { return dial_wrap(deg, 360.0f); }

// The dial v moved by the signed increment inc and put on the nearest whole
// multiple of inc (halves away from zero), then limited to lo..hi. A zero
// increment leaves the dial where it is, within the limits.
float dial_snap(float v, float inc, float lo, float hi);
