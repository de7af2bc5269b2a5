#include "ui/wins.h"

wins_class wins;

void wins_class::start_win(int id)
{
  cur_win = id;
  if (id != 0) last_win = id;
}
