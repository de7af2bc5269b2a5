#pragma once
// One step of a short busy wait: tells the processor we are spinning, so a
// sibling hardware thread gets the core meanwhile and leaving the loop costs
// no pipeline flush.

inline void UTL_cpu_relax() { __builtin_ia32_pause(); }
