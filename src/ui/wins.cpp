#include "ui/wins.h"

#include "utl/translate.h"

wins_class wins;

namespace {

// The shell's own modal boxes: the version window, the alert box and the
// save-changes box. The dispatcher's other windows lay themselves out.
struct modal_box {
  int id;
  const char* title;
  float dx, dy;
};
constexpr modal_box kModalBoxes[] = {
    {993, "Version and Updates", 600.0f, 300.0f},
    {994, "BE ADVISED", 420.0f, 260.0f},
    {995, "SAY INTENTIONS", 300.0f, 166.0f},
};

}  // namespace

void wins_class::start_win(int id)
{
  cur_win = id;
  if (id != 0) last_win = id;
  modal = 0;
  for (const modal_box& b : kModalBoxes) {
    if (b.id != id) continue;
    modal = 1;
    title = UTL_translate_string(b.title);
    box_dx = b.dx;
    box_dy = b.dy;
    // Centred on the window; before the logical size is known, on the drawable.
    const float scr_w = log_r > log_l ? log_r - log_l : static_cast<float>(draw_dx);
    const float scr_h = log_t > log_b ? log_t - log_b : static_cast<float>(draw_dy);
    org_x = log_l + (scr_w - box_dx) * 0.5f;
    org_y = log_b + (scr_h - box_dy) * 0.5f;
  }
}
