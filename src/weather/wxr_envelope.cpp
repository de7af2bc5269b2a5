#include "weather/wxr_envelope.h"


// Without a cloud model there is no cloud at any point: no cloud
// turbulence, and precipitation only from the rain percentage under the
// lowest layer's coverage, which is none.
void wxr_envelope_class::get_wxr_rats(float, float, float, float, float* incloud, float* turbulence_rat,
                                      float* precipitation, float* rain, float* snow, float* hail) const
{
  *incloud = 0.0f;
  *turbulence_rat = 0.0f;
  *precipitation = 0.0f;
  *rain = 0.0f;
  *snow = 0.0f;
  *hail = 0.0f;
}
