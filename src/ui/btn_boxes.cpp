#include "ui/btn_boxes.h"

#include "ui/focus_ring.h"

// The widgets keep no boxes between frames yet; the focus is all there is
// to forget.
void BTN_zap_boxes(int) { BTN_unfocus_any(); }
