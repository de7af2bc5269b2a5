#pragma once
// The path of a one-degree scenery tile file inside a package.
#include <string>

// *out becomes the 19 characters "+40-130/+47-122.dsf" for the cell whose
// south-west corner is (lat, lon): the ten-degree folder, then the file.
void return_latlon_str_dsf(int lat, int lon, std::string* out);
