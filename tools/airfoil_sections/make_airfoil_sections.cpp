// Writes the airfoil files of the install folder's "Airfoils/":
//   make_airfoil_sections <folder>
// Each section comes in a pair of Reynolds numbers, the lower for a wing's
// first airfoil name at root or tip and the higher for its second. The
// output is kept in the repository's install/Airfoils; after a change here,
// run this on that folder. Every parameter is derived in section_physics.cpp,
// the tables in src/veh/aifl_coeffs.cpp.
#include <cstdio>
#include <memory>
#include <string>

#include "afl_writer.h"
#include "veh/aifl_coeffs.h"
#include "section_physics.h"

namespace {

constexpr double korn_supercritical = 0.95;
constexpr double korn_conventional = 0.87;

// clang-format off
const section_input sections[] = {
    // Airliner wing root: thick, with the rear-loaded camber of supercritical sections.
    {"supercritical_root_re15.afl", 0.14, camber_line::aft_loaded, 0.022, 0.0, korn_supercritical, 15.0},
    {"supercritical_root_re50.afl", 0.14, camber_line::aft_loaded, 0.022, 0.0, korn_supercritical, 50.0},
    // Airliner wing tip: thinner and a little more cambered.
    {"supercritical_tip_re8.afl",   0.10, camber_line::aft_loaded, 0.025, 0.0, korn_supercritical, 8.0},
    {"supercritical_tip_re25.afl",  0.10, camber_line::aft_loaded, 0.025, 0.0, korn_supercritical, 25.0},
    // Tail surfaces: 12 % symmetric.
    {"naca0012_re6.afl",            0.12, camber_line::none, 0.0, 0.0, korn_conventional, 6.0},
    {"naca0012_re30.afl",           0.12, camber_line::none, 0.0, 0.0, korn_conventional, 30.0},
    // Pylons, fins and fairings: 9 % symmetric.
    {"naca0009_re3.afl",            0.09, camber_line::none, 0.0, 0.0, korn_conventional, 3.0},
    {"naca0009_re20.afl",           0.09, camber_line::none, 0.0, 0.0, korn_conventional, 20.0},
    // Propeller blades: 12 % with 4 % camber at 40 % of the chord.
    {"naca4412_re2.afl",            0.12, camber_line::naca_4digit, 0.04, 0.4, korn_conventional, 2.0},
    {"naca4412_re8.afl",            0.12, camber_line::naca_4digit, 0.04, 0.4, korn_conventional, 8.0},
};
// clang-format on

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  for (const section_input& input : sections) {
    auto foil = std::make_unique<aifl_one_class>();
    section_parameters(input, *foil);
    gen_cl_cd_cm(*foil);
    if (!write_afl(folder + input.file_name, *foil)) {
      std::fprintf(stderr, "could not write %s%s\n", folder.c_str(), input.file_name);
      return 1;
    }
  }
  return 0;
}
