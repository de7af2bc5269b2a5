/*
 * Searches the running program's window table in row order, so the first row with an identifier
 * wins.
 */
#include "ui/wins_table.h"

#include "ui/wins.h"

const window_row* WINS_find_row(int id)
{
  const window_table t = APP_window_table();
  for (int i = 0; i < t.count; ++i)
    if (t.rows[i].id == id) return &t.rows[i];
  return nullptr;
}

void WINS_draw_current()
{
  const window_row* row = WINS_find_row(wins.cur_win);
  if (row && row->draw) row->draw();
}
