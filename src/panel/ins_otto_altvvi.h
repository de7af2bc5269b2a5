#pragma once
// The combined altitude and vertical-speed selector's capture bookkeeping,
// kept free of drawing so it can be checked alone.

// The capture state after this frame (0 idle, 1 holding away from the
// selected altitude, 2 captured) from the last one, given whether altitude
// hold is engaged on the selected altitude and the indicated minus the
// selected altitude.
int altvvi_capture_step(int capt_mode, bool captured, float alt_minus_sel);
