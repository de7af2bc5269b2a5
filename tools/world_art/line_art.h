#pragma once
// The airport line paints: one sheet of painted line styles and the 21
// line definitions that cut them out, exported under "lib/airport/lines/".
#include <ostream>
#include <string>

namespace world_art {

bool write_line_paints(const std::string& package, std::ostream& library);

}  // namespace world_art
