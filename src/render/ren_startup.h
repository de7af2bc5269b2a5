#pragma once
// The rendering side of start-up: before the preferences are read (the
// settings file, the art-asset registry locks, the debug marks, the
// G-buffer shaders and the pass targets) and after them (the conditions
// object files test). Main thread, once each, with the GL context current
// and the capability probe run.
#include <mutex>

void REN_init_pre_prefs();
void REN_init_post_prefs();

// The locks of the art-asset registries that scenery workers fill: made
// before the scenery loader starts, kept until the process ends.
extern std::mutex* REN_autogen_point_lock;
extern std::mutex* REN_autogen_block_lock;
extern std::mutex* REN_autogen_string_lock;
extern std::mutex* REN_facade_lock;
