#pragma once
// The objects of the birds and deer: a gull at three levels of detail and
// a buck and a doe, under their library paths.
#include <fstream>
#include <string>

namespace world_art {

bool write_animal_objects(const std::string& package, std::ofstream& library);

}  // namespace world_art
