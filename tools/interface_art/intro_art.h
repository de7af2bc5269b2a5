#pragma once
// The start-up picture "intro.png".
#include "png_write.h"

rgba_picture draw_intro();
