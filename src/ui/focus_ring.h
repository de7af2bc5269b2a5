#pragma once
// The keyboard focus ring of the widgets drawn in a frame.

// Starts a new ring for the widgets drawn from now on.
void BTN_begin_focus_ring();
// Takes the keyboard focus from any text field.
void BTN_unfocus_any();
