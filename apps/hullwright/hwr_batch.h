#pragma once
// Re-saving every aircraft file under the install's "Aircraft/" folder in
// the current file format.
#include <functional>
#include <string>

void batch_update();
// The aircraft files of folder (relative to the install folder, ending in
// "/") and, depth first, of every folder below it: each file that reads is
// written back over itself after a copy of the old file was kept beside it
// (".bak"); after_each runs between the read and the write (the frames that
// bring the derived values up to date). A folder already walked (through a
// link) is not walked again. The number of files written.
int handle_level(const std::string& folder, const std::function<void()>& after_each);
