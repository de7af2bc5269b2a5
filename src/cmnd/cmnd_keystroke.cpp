/*
 * Lets code trigger a command as a bare press or as a full stroke, by calling the registry's
 * press, hold and release operations in that order.
 */
#include "cmnd/cmnd_keystroke.h"

#include "cmnd/cmnd.h"

void CMND_press_once(int32_t index) { cmnd.begin_cmnd(index); }

void CMND_keystroke(int32_t index)
{
  // The press sets the hold clock to zero, so the single hold step that follows is one frame's
  // time at factor 1, as long as the frame is no longer than a second. The release then takes back
  // the held count that the press added.
  cmnd.begin_cmnd(index);
  cmnd.continue_cmnd(index);
  cmnd.end_cmnd(index);
}
