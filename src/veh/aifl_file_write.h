#pragma once
// Writing an airfoil file's lines after its two header lines: the device
// line, the parameter line, the column line, the 721 table rows and the 14
// outline rows of the current version, each ended by a single LF.
#include <ostream>

#include "veh/aifl_one_class.h"

void aifl_write_body(std::ostream& out, const aifl_one_class& f);
