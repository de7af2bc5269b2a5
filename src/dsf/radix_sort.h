#pragma once
// One pass of a least-significant-digit radix sort of 32-bit keys: src is
// distributed into dst by the byte (key >> shift) & 0xFF, keeping the input
// order among equal digits. Sort wider fields with one call per byte, lowest
// first, swapping src and dst between calls. src and dst must not overlap;
// only the low 5 bits of shift count. count <= 0 leaves dst untouched.
void UTL_radix_sort(const unsigned int* src, unsigned int* dst, int count, int shift);
