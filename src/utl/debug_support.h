#pragma once
// Process set-up for debugging and the text dumps used on fatal errors:
// code addresses, call stacks and memory blocks. Symbols are not resolved
// on this platform, so every address prints bare.
#include <cstdint>
#include <cstdio>

inline constexpr int debug_symbol_text_size = 1024;
inline constexpr int debug_stack_max_lines = 100;

// What the platform can tell about a code address. Addresses are held at
// pointer width so nothing is cut off on 64-bit builds.
struct symbol_info {
  char module_name[debug_symbol_text_size];
  std::uintptr_t module_base;
  char symbol_name[debug_symbol_text_size];  // not printed
  std::uintptr_t symbol_address;
  char source_file[debug_symbol_text_size];
  int source_line;  // -1 when there is none
};

// One saved frame record as the calling convention lays it out: the
// caller's record, then the return address. Records of one stack lie at
// increasing addresses from the innermost call outward.
struct stack_frame {
  stack_frame* link;
  void* return_address;
};

// Ignores the broken-pipe signal, so writing to a closed socket or pipe
// fails with an error instead of ending the process. Call it first.
void UTL_debug_init();

// Fills an empty record: names empty, addresses 0, line -1.
void UTL_get_debug_symbol(const void* address, symbol_info* info);

// Nothing is probed: the memory is taken to be valid.
int UTL_valid_memory(const void* address, int bytes, int want_read, int want_write);

// One line describing the address.
void print_symbol(std::FILE* file, const void* address);

// A numbered list of addresses, innermost first: the address (when given),
// then the return address of each frame record while the links lead
// outward, at most debug_stack_max_lines lines in all.
void UTL_dump_stack(std::FILE* file, const stack_frame* frame, const void* address);

// Sixteen bytes a line, as hex then as characters.
void dump_hex(std::FILE* file, const void* data, int bytes);
