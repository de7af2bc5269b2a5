/*
 * Answers whether a failure is electrical, and gives its label, from a single table that lists the
 * electrical failures. All three fail_class functions rest on one search: an index that is found
 * is electrical, and one that is missing gives 0 or an empty string.
 */
#include <algorithm>
#include <utility>

#include "failures/fail.h"

namespace {

// The electrical failures with their shown labels, by index.
constexpr std::pair<int, const char*> esys_labels[] = {
    {30, "electrical bus #1"},
    {31, "electrical bus #2"},
    {32, "electrical bus #3"},
    {33, "electrical bus #4"},
    {34, "electrical bus #5"},
    {35, "electrical bus #6"},
    {36, "inverter #1"},
    {37, "inverter #2"},
    {38, "HVAC system"},
    {51, "EFIS PFD"},
    {52, "EFIS MFD"},
    {53, "AOA indicator"},
    {54, "stall warning system"},
    {56, "nav/com-1 radio"},
    {57, "nav/com-2 radio"},
    {58, "ADF 1"},
    {59, "ADF 2"},
    {60, "GPS 1"},
    {61, "GPS 2"},
    {62, "DME"},
    {66, "transponder"},
    {67, "marker beacons"},
    {74, "rudder trim actuator"},
    {75, "aileron trim actuator"},
    {76, "elevator trim actuator"},
    {80, "slats"},
    {81, "flap actuator system"},
    {88, "gear actuator system"},
    {110, "autopilot computer"},
    {112, "autopilot servos"},
    {115, "yaw-damper"},
    {116, "auto-throttle"},
    {117, "stability augmentation"},
    {120, "prop sync"},
    {124, "lites: nav"},
    {125, "lites: strobe"},
    {126, "lites: beacon"},
    {127, "lites: taxi"},
    {128, "lites: landing"},
    {129, "lites: instruments"},
    {130, "lites: floodlight"},
    {131, "lites: HUD"},
    {150, "ice: all systems"},
    {151, "ice: window heat"},
    {152, "ice: inlet heat 1"},
    {153, "ice: inlet heat 2"},
    {154, "ice: prop heat 1"},
    {155, "ice: prop heat 2"},
    {156, "ice: pitot heat 1"},
    {157, "ice: pitot heat 2"},
    {158, "ice: static heat 1"},
    {159, "ice: static heat 2"},
    {160, "ice: AOA heat 1"},
    {161, "ice: AOA heat 2"},
    {162, "ice: wing heat left"},
    {163, "ice: wing heat right"},
    {166, "ice: detector"},
    {197, "GIA 1"},
    {198, "GIA 2"},
    {199, "AHRS"},
    {200, "air data computer"},
    {201, "GEA system"},
    {204, "magntmtr"},
    {286, "electric fuel pump #1"},
    {287, "electric fuel pump #2"},
    {288, "electric fuel pump #3"},
    {289, "electric fuel pump #4"},
    {290, "electric fuel pump #5"},
    {291, "electric fuel pump #6"},
    {292, "electric fuel pump #7"},
    {293, "electric fuel pump #8"},
    {492, "elec system overhead"},
    {493, "avionics overhead"},
};

// Searches by the stored index, because the numbers have gaps: 51 follows 38. Returns null for any
// index not in the table, including negative ones, and the callers use that as the answer "not
// electrical".
const char* esys_label(int i)
{
  const auto* it = std::find_if(std::begin(esys_labels), std::end(esys_labels),
                                [i](const auto& e) { return e.first == i; });
  return it == std::end(esys_labels) ? nullptr : it->second;
}

}  // namespace

// Being listed is the whole test, so adding a row to the table also changes this result.
int fail_class::fail_is_esys(int i) { return esys_label(i) != nullptr ? 1 : 0; }

std::string fail_class::grab_label_io(int i)
{
  const char* label = esys_label(i);
  // A std::string must not be built from a null pointer, hence the empty text for an index that is
  // not listed.
  std::string out = label != nullptr ? label : "";
  // Works on the copy, so the table keeps its text. Each character is replaced singly: "nav/com-1
  // radio" becomes "nav_com-1_radio".
  for (char& c : out)
    if (c == ' ' || c == ':' || c == '/' || c == '\\') c = '_';
  return out;
}

std::string fail_class::grab_label_ui(int i)
{
  // Returned as stored, with no translation; null again becomes an empty string.
  const char* label = esys_label(i);
  return label != nullptr ? label : "";
}
