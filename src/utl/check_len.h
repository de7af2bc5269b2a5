#pragma once
// Length guard of the fixed 500-byte string buffers.

inline constexpr int check_len_limit = 499;

// Stops the program (fatal alert "String too long!") for a text longer than
// 499 characters, before anyone copies it into a 500-byte buffer.
void check_len(const char* text);
