#pragma once
// The memory dump request and byte counts in a convenient unit. Nothing is
// counted: a dump notes its reason in "Log.txt" and leaves an empty
// "MemoryLog.txt" in the install folder.
#include <cstdint>

// The first dump of the run creates or empties "MemoryLog.txt"; later ones
// leave it as it is.
void dump_mem_stats(const char* reason);

// The action of the developer command "Dump Memory Info".
void DumpMemCmd();

// The count in G, M or K (truncated) or in bytes, and its unit letter.
int mem_to_number(std::uint64_t bytes);
int mem_to_suffix(std::uint64_t bytes);
