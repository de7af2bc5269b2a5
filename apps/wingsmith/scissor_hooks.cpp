#include "ogl/ogl_scissors.h"

// The editors draw no instruments, so nothing clips to one.
bool APP_instrument_clip_box(float[4]) { return false; }
