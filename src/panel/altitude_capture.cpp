/*
 * Two public tests share one helper and differ only in the altitude passed in; any source other
 * than 1 reads the pilot's altimeter.
 */
#include "panel/altitude_capture.h"

#include "systems/indi.h"
#include "systems/otto.h"

namespace {

constexpr float capture_band_ft = 25.0f;

bool within_band_of(float altitude_ft)
{
  const float shown = otto.autopilot_source == 1 ? indi.altitude_ft_copilot : indi.altitude_ft_pilot;
  const float difference = shown - altitude_ft;
  // A NaN difference gives false.
  return difference >= -capture_band_ft && difference <= capture_band_ft;
}

}  // namespace

bool within_25_ft_of_use() { return within_band_of(otto.altitude_hold_ft); }

bool within_25_ft_of_dial() { return within_band_of(otto.altitude); }
