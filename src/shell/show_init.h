#pragma once
// The start-up progress screen: over the background picture, a panel with
// the version, a progress text and a progress bar, presented at once. Long
// operations call it between their steps; it draws only while
// plot_init_lights is set, so the same calls are silent during a flight.
#include <string>

// Calls made without a progress value so far; only counts up.
extern int counter_now;

// Draws and presents one frame of the screen. progress: 0 to 1, or null to
// advance by one hundredth per such call. Main thread, main context.
void MACIBM_show_init(const std::string& text, const float* progress = nullptr);

// The bar's fraction for a call: the given value, or counter_now / 100
// (then counting the call), limited to 0.02 to 1.
float MACIBM_init_fraction(const float* progress);

// Draws the screen for a fraction without presenting it.
void MACIBM_draw_init(const std::string& text, float fraction);
