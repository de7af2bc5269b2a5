#pragma once
// Re-saving every airfoil file of the install's "Airfoils/" and "Aircraft/"
// trees in the current file version.
#include <functional>
#include <string>

void batch_update();
// The airfoil files of folder (relative to the install folder, ending in
// "/") and, depth first, of every folder below it; after each file the
// window is drawn five times, showing it.
void handle_level(const std::string& folder);
// The same walk with after_each run after each file: each accepted file is
// written back in the current version and becomes the current path.
void AFL_resave_level(const std::string& folder, const std::function<void()>& after_each);

// The New, Open and Quit actions, without the question about changes.
void dothing(int command);
