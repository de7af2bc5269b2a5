/*
 * Passes the pool's call on to the aircraft's own full-simulation frame.
 */
#include "fm/fm_task.h"

#include "fm/flt.h"

int fm_task::do_it(int)
{
  plane->update_with_fullsim();
  return 0;
}
