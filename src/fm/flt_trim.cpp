#include "fm/flt.h"

// The rotor rpm trim waits for the rotor model.
void flt_class::move_rrpm_trim(int, float) {}

// Trim failures come with the failure model; the interrupt is the one
// blocking state so far.
int flt_class::set_ptch_trim(float v)
{
  if (trim_interrupt) return 1;
  elv_trim = v;
  return 0;
}

int flt_class::set_roll_trim(float v)
{
  if (trim_interrupt) return 1;
  ail_trim = v;
  return 0;
}

int flt_class::set_hdng_trim(float v)
{
  if (trim_interrupt) return 1;
  rud_trim = v;
  return 0;
}
