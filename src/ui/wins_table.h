#pragma once
// The windows by identifier: title, size and the function that draws the
// window's widgets every frame (boxes from 992 up are drawn by their
// opener).

using window_fn = void (*)();

struct window_row {
  int id;
  const char* title;  // translated before use
  float w, h;         // layout units; 0 by 0 is the whole window
  window_fn draw;     // null: nothing is drawn for it yet
};

struct window_table {
  const window_row* rows;
  int count;
};

// Each program's own windows; defined by each program.
const window_table APP_window_table();

// The row of window id, null for an identifier without one.
const window_row* WINS_find_row(int id);

// Calls the drawing function of the window on show (wins.cur_win), if it
// has one; the per-frame application update calls it once per frame.
void WINS_draw_current();
