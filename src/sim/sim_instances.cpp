// Process-wide records whose classes other subsystems own but whose one
// instance belongs to the simulator's entry module.
#include "windows/rose.h"

rose_class rose;
