/*
 * Runs the floating panels once per frame. For each open slot it replaces the shared origin, box
 * size and mouse position with the panel's own, draws the frame, contents and close boxes, then
 * puts the shared values back, rounded. Drag state lives in a table parallel to the open flags and
 * is wiped while a slot is closed.
 */
#include "windows/fwin.h"

#include <cmath>

#include "shell/shell_globals.h"
#include "ui/btn_boxes.h"
#include "ui/btn_frame.h"
#include "ui/wins.h"

fwin_class fwin;

namespace {

constexpr int panel_style = 14;

struct slot_size {
  float dx, dy;
};
// Indexed by slot, in the same order as the cases in draw_contents.
constexpr slot_size kSizes[fwin_count] = {{1024, 464}, {650, 554}, {330, 224}, {255, 300},
                                          {255, 350},  {300, 320}, {680, 380}, {1000, 205}};

// Where each window lies and how it is being dragged; a closed window
// forgets it, so it opens again at the screen's lower-left corner.
struct drag_state {
  float drag_wx = 0.0f, drag_wy = 0.0f;
  float drag_dx = 0.0f, drag_dy = 0.0f;
  int dragging = 0;
};
drag_state drags[fwin_count];

// The windows that have contents so far.
void draw_contents(fwin_class& f, int slot)
{
  switch (slot) {
    case 0: f.astb_win(0, 0.0f, -190.0f); break;
    case 1: f.astb_win(1, 0.0f, -100.0f); break;
    case 2: f.astb_win(2, 0.0f, -430.0f); break;
    case 3: f.defl_win(0); break;
    case 4: f.boun_win(0); break;
    case 5: f.wpns_win(); break;
    case 6: f.proj_win(); break;
    case 7: f.skyc_win(); break;
    default: break;
  }
}

}  // namespace

void fwin_class::fwin_per_frame()
{
  for (int k = 0; k < fwin_count; ++k) {
    drag_state& d = drags[k];
    if (open[static_cast<std::size_t>(k)] == 0) {
      d = drag_state{};
      continue;
    }
    if (mnw.mouse_is_down == 0) d.dragging = 0;

    const float was_ox = wins.org_x, was_oy = wins.org_y, was_dx = wins.box_dx, was_dy = wins.box_dy;
    const float was_mx = mnw.mouse_x, was_my = mnw.mouse_y;
    // Copied before the drag moves the panel, so frame, contents and mouse agree on one position
    // in this frame; the move shows in the next.
    const float ox = d.drag_wx, oy = d.drag_wy;
    wins.org_x = ox;
    wins.org_y = oy;
    wins.box_dx = kSizes[k].dx;
    wins.box_dy = kSizes[k].dy;
    if (mnw.mouse_went_down && was_mx >= ox && was_mx <= ox + wins.box_dx && was_my >= oy &&
        was_my <= oy + wins.box_dy) {
      d.dragging = 1;
      // The grip offset keeps the panel from jumping to the mouse: pressed at 130 on a panel at
      // 100 it is 30, so a mouse at 180 gives 150.
      d.drag_dx = was_mx - ox;
      d.drag_dy = was_my - oy;
    }
    if (d.dragging) {
      d.drag_wx = was_mx - d.drag_dx;
      d.drag_wy = was_my - d.drag_dy;
    }
    mnw.mouse_x = was_mx - ox;
    mnw.mouse_y = was_my - oy;

    // Every 2-D call adds the origin, so the window draws in its own frame.
    BTN_frame2(panel_style, 0.0f, 0.0f, wins.box_dx, wins.box_dy, "", 1.0f);
    draw_contents(*this, k);
    if (BTN_zap_boxes(0)) open[static_cast<std::size_t>(k)] = 0;

    // Must be restored before the next slot, which takes its hit test and its own saved values
    // from these globals.
    wins.org_x = std::round(was_ox);
    wins.org_y = std::round(was_oy);
    wins.box_dx = std::round(was_dx);
    wins.box_dy = std::round(was_dy);
    mnw.mouse_x = std::round(was_mx);
    mnw.mouse_y = std::round(was_my);
  }
}
