#pragma once
// The library is built with hidden visibility; only the entry points that
// the simulator looks up by name are exported, with C names.
#define ZVPM_EXPORT extern "C" __attribute__((visibility("default")))
