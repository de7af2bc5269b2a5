#include "shell/frame_parts.h"
#include "sim/app_update.h"

// Nothing of the program's own draws yet.
void APP_update() {}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{false, true};
  return parts;
}
