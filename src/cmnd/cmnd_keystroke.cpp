#include "cmnd/cmnd_keystroke.h"

#include <algorithm>

#include "cmnd/cmnd.h"

namespace {

bool is_command(int32_t index) { return index >= 0 && index < cmnd.count(); }

}  // namespace

float CMND_hold_multiplier(float held_sec) { return std::clamp((held_sec - 1.0f) * 3.0f + 1.0f, 1.0f, 4.0f); }

void CMND_press_once(int32_t index)
{
  if (!is_command(index)) return;
  cmnd.hold_time = 0.0f;
  ++cmnd.held_count[static_cast<size_t>(index)];
  cmnd.app_press_one(index);
}

void CMND_keystroke(int32_t index, float frame_sec)
{
  if (!is_command(index)) return;
  CMND_press_once(index);

  cmnd.hold_time += frame_sec;
  cmnd.hold_step = frame_sec * CMND_hold_multiplier(cmnd.hold_time);
  cmnd.app_press_always(index);

  cmnd.hold_time = 0.0f;
  // The press action may have rebuilt the table; the count stays in range.
  if (is_command(index) && cmnd.held_count[static_cast<size_t>(index)] > 0)
    --cmnd.held_count[static_cast<size_t>(index)];
  cmnd.app_release_one(index);
}
