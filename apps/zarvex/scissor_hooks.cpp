#include "ogl/ogl_scissors.h"

// No instrument carries a clip box until the panel exists.
bool APP_instrument_clip_box(float[4]) { return false; }
