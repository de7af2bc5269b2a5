/*
 * Marks one failure of this aircraft as inoperative at once; failure plus instance is the index.
 */
#include "failures/failure_states.h"
#include "fm/flt.h"
#include "shell/alerts.h"

void flt_class::breakit(int failure, int instance)
{
  const int i = failure + instance;
  if (i < 0 || i >= fail_count) {
    MACIBM_alert(0, "Out of range failure index!", "", "", "", t_crash);
    return;
  }
  fail.state[static_cast<unsigned>(i)] = fail_state_failed;
}
