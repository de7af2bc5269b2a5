#pragma once
// One frame of the program: X input, the subsystems' per-frame turns in a
// fixed order, the buffer swap, the background work that returns to the
// main thread, data output and replay sampling. The main loop and every
// modal loop call it; frames nest. Main thread only.
//
// Its event predicate, LIN_handlewin, is declared with the X input in
// shell/x_input.h.

inline constexpr int alert_box_window = 994;  // while current, the frame waits for input

void MACIBM_event_proc();
