#include "fm/flt.h"

// Until the propeller governors are modelled, each propeller flies the
// blade pitch it was given.
void flt_class::prop_per_frame(int e, float)
{
  if (e < 0 || e >= flt_engines) return;
  flt_engn_class& en = engn[static_cast<std::size_t>(e)];
  en.point_pitch_deg_use = en.point_pitch_deg;
}
