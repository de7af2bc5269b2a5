/*
 * Runs the stages that derive a design's flight values and reports whether the design was refused.
 * A bad divisor does not stop the build: load_divisor_ok reports it and sets load_refused, which
 * build_flight_properties clears first and reads after the last stage.
 */
#include <cmath>
#include <string_view>

#include "utl/source_place.h"
#include "veh/veh.h"

bool veh_class::load_divisor_ok(double divisor, const std::string& problem, source_place where)
{
  if (divisor != 0.0 && std::isfinite(divisor)) return true;
  // The place inside the source tree, as the other design problems name it.
  std::string_view file = where.file_name();
  // The last "/src/" counts: "/a/src/placement/x.cpp" becomes "placement/x.cpp".
  if (const std::size_t src = file.rfind("/src/"); src != std::string_view::npos) file.remove_prefix(src + 5);
  __VEH_NonFatalError(std::string(file).c_str(), where.line_number(), "%s: the design cannot be flown.",
                      problem.c_str());
  load_refused = 1;
  return false;
}

int veh_class::build_flight_properties(int start_kind)
{
  load_refused = 0;
  derive_load_values();
  place_design_ribs();
  build_wings();
  build_props();
  load_veh2(start_kind);
  return load_refused == 0 ? 1 : 0;
}
