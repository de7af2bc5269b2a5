#pragma once
// The cockpit console (kind 1): one serial line shared by the yoke,
// pedals, throttle quadrant, avionics panel and centre console.

// Display state shared by the decoder and the output image.
extern int panel_reqst_reset;
extern int panel_ready_reset;
extern float panel_times_reset;
extern int panel_ready_full;
extern float panel_times_full;
extern int show_rad1, show_rad2;
extern int adf_bfo, adf_ant;
extern int adf_timer_showing, adf_timer_running;
extern float adf_timer_sec;
extern float pote_trim;
// The pilot holds the autopilot head's down or up key; the autopilot reads them.
extern int pfc_otto_trim_holding_dn;
extern int pfc_otto_trim_holding_up;
// Real time before which every console message is dropped.
extern double ignore_until;

inline constexpr int pfc_image_bytes = 72;  // 18 groups of 4
inline constexpr int pfc_buffer_bytes = 1000;

// Once per frame while the console is in use: the output image at 20 per
// second, then the input and the analog channels.
void UTIL_cirrus_update();
// Decodes one message; `value` is 0 for a one-byte message.
void UTIL_cirrus_read(unsigned char id, unsigned char value);
// Applies the yoke, pedal, toe-brake, quadrant and cowl-slider channels.
void UTIL_cirrus_axis();
// Stores one 4-byte group of the image and advances the position.
void UTIL_cirrus_build4(int* position, unsigned char a, unsigned char b, unsigned char c, unsigned char d);
// Sends the groups of the first `length` bytes that changed since last time.
void UTIL_cirrus_send(int length);

// The input step alone: reads the port and decodes every whole message.
void pfc_input_step();
// Builds the full image from position 0; returns the position reached.
int pfc_build_image();
// The image being built, for tests.
const unsigned char* pfc_image();

// Parts of the decoder, in its order.
void pfc_switches(unsigned char id, unsigned char value);
void pfc_radio_heads(unsigned char id, unsigned char value);
void pfc_autopilot(unsigned char id, unsigned char value);
// The press gate shared by every gated console action: 1 when more than
// 0.1 s of network time passed since the last one let through.
int dif_press();
// Presses the command at path once.
void pfc_press(const char* path);
