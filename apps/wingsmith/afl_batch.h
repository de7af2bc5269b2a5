#pragma once
// Re-saving every airfoil file of the install's "Airfoils/" and "Aircraft/"
// trees in the current file version.
#include <string>

void batch_update();
// The airfoil files of folder (relative to the install folder, ending in
// "/") and, depth first, of every folder below it.
void handle_level(const std::string& folder);

// The New, Open and Quit actions, without the question about changes.
void dothing(int command);
