#pragma once
// The text report of a weapon's derived values: areas, centroids and radii
// of gyration, written to the cycle dump when the user's aircraft loads it.
#include <ostream>
#include <string>

class wpn_class;

void wpn_write_report(const wpn_class& w, const std::string& path, float wetted_area, std::ostream& out);
