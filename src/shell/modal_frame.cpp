/*
 * Runs the replacement frame when one is set, otherwise a single pass of the event procedure.
 */
#include "shell/modal_frame.h"

#include "shell/event_proc.h"

namespace {

std::function<void()> g_modal_frame;

}  // namespace

void MACIBM_set_modal_frame(std::function<void()> frame) { g_modal_frame = std::move(frame); }

void MACIBM_modal_frame()
{
  if (g_modal_frame) {
    g_modal_frame();
    return;
  }
  MACIBM_event_proc();
}
