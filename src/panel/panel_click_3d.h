#pragma once
// The pointer's button state of a click that landed on the 3-D cockpit,
// copied by the cockpit pass for the panel update to handle like a click
// on the 2-D panel.
struct panel_click_3d_record {
  int went_down = 0;
  int went_up = 0;
  int is_down = 0;
};

extern panel_click_3d_record panel_click_3d;
