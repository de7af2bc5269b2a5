#include "input/joys.h"

namespace {

constexpr float pfc_axis_start = 64.0f;
constexpr float raw_low_start = 9.9e9f;
constexpr float raw_high_start = -9.9e9f;

}  // namespace

joys_class joys;

// No device is read yet, so the controls keep what the commands set.
void joys_class::joys_get() {}

joys_class::joys_class()
{
  for (int i = 0; i < joy_pfc_axes; ++i) PFC_axis_min[i] = PFC_axis_cen[i] = PFC_axis_max[i] = pfc_axis_start;
  for (int i = 0; i < joy_axes; ++i) {
    lo_raw_dat[i] = raw_low_start;
    hi_raw_dat[i] = raw_high_start;
  }
  joy_AXIS_use[0] = joy_use_roll;
  joy_AXIS_use[1] = joy_use_pitch;
  joy_AXIS_use[3] = joy_use_throttle;
}
