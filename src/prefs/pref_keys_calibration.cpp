// The calibration file "Zarvex Calibration.prf": the raw readings of the
// flight console's analog axes.
#include "input/joys.h"
#include "prefs/pref_table.h"

pref_table pref_calibration_keys()
{
  pref_table t;
  pref_family(t, "_PFC_axis_min", joy_pfc_axes, [](int i) { return &joys.PFC_axis_min[i]; });
  pref_family(t, "_PFC_axis_cen", joy_pfc_axes, [](int i) { return &joys.PFC_axis_cen[i]; });
  pref_family(t, "_PFC_axis_max", joy_pfc_axes, [](int i) { return &joys.PFC_axis_max[i]; });
  return t;
}
