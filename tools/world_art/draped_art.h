#pragma once
// The default draped polygon: a concrete apron pad with a painted parking
// box, exported to the library as "lib/airport/pavement/ramp_pad.pol".
#include <ostream>
#include <string>

namespace world_art {

inline constexpr const char* draped_pad_path = "lib/airport/pavement/ramp_pad.pol";

// Writes "pavement/ramp_pad.png" and "pavement/ramp_pad.pol" below the
// package and the library line for them.
bool write_draped_art(const std::string& package, std::ostream& library);

}  // namespace world_art
