#include "ogl/ogl_scissors.h"
#include "panel/inst_class.h"
#include "ui/wins.h"

// The instrument being drawn clips to its rectangle (window pixels) while
// it has one on; the scissor box wants points.
bool APP_instrument_clip_box(float box[4])
{
  if (inst.clip_on != 1) return false;
  const float scale = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
  box[0] = inst.clip_l / scale;
  box[1] = inst.clip_b / scale;
  box[2] = inst.clip_r / scale;
  box[3] = inst.clip_t / scale;
  return true;
}
