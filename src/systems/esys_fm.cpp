#include "fm/flt.h"

namespace {

constexpr int failure_strobe = 125;  // "lites: strobe"
constexpr int failure_beacon = 126;  // "lites: beacon"

}  // namespace

// Of the electrical system only the light switches are modelled: a light
// is lit while its switch is on and its failure is clear.
void flt_class::manage_esys_per_frame_fm()
{
  strobe_after = (strobe_lights_on && !broken(1, failure_strobe, 0)) ? 1 : 0;
  beacon_after = (beacon_lights_on && !broken(1, failure_beacon, 0)) ? 1 : 0;
}
