#include "ui/focus_ring.h"

// No widget takes the keyboard focus yet, so there is no ring to keep.
void BTN_begin_focus_ring() {}

void BTN_unfocus_any() {}
