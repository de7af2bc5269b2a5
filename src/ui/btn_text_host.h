#pragma once
// Binds the text-edit engine to the one text field being edited: the
// field's string, its text origin and visible width, and the engine's
// scroll offset. One field is edited at a time.
#include <string>

#include "utl/text_edit.h"

struct ogle_binding {
  std::string* input = nullptr;  // OGLE_input, the caller's string
  int x = 0;                     // OGLE_x, OGLE_y: the text origin
  int y = 0;
  int entry_dx = 0;  // OGLE_entry_dx: the visible width
  float dx = 0.0f;   // OGLE_dx, OGLE_dy: the engine's scroll offset
  float dy = 0.0f;
  int edit = 0;  // OGLE_edit: the engine changed the text in this frame
};
extern ogle_binding OGLE_bind;

// The sixteen host operations, in the engine's slot order.
extern const OGLE_Callbacks OGLE_cbs;

// The UTF-8 bytes of a character code (1 to 4); 0 for codes that have no
// UTF-8 form (negative or above 0x10FFFF).
int BTN_utf8_encode(int code, char out[4]);
