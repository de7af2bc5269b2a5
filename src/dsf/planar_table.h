#pragma once
// Planar numeric tables: N entries of P planes stored plane by plane as one
// atom, each plane raw, differenced, run-length or run-length differenced.
//
// Atom content: N (int32), P (uint8), then per plane one encoding byte and
// its data. Decoders never read past the atom: a plane whose data would
// reach past it makes the decoder return -1 (planes before it are decoded).
#include <cstdio>
#include <vector>

#include "dsf/xchunky_atoms.h"

enum {
  xpna_Mode_Raw = 0,
  xpna_Mode_Differenced = 1,
  xpna_Mode_RLE = 2,
  xpna_Mode_RLE_Differenced = 3
};

inline constexpr int kXPlanarTableDataOffset = 13;  // header + N + P
inline constexpr int kXRunMaxCount = 127;

struct XAtomPlanerNumericTable : XAtom {
  int GetArraySize() const;
  int GetPlaneCount() const;

  // Decode planes x entries values into out, interleaved (entry-major) when
  // interleaved is not 0, plane-major otherwise. Result: planes processed;
  // fewer than asked when the atom ends between planes, -1 when a plane's
  // data runs past the atom or holds a run of count 0.
  int DecompressShort(int planes, int entries, int interleaved, short* out) const;
  int DecompressInt(int planes, int entries, int interleaved, int* out) const;
  int DecompressFloat(int planes, int entries, int interleaved, float* out) const;
  int DecompressDouble(int planes, int entries, int interleaved, double* out) const;

  // Unsigned 16- or 32-bit tables to interleaved doubles: a stored v of plane
  // p becomes (v * scale[p]) * k + offset[p], or v itself when scale[p] is 0.
  int DecompressShortToDoubleInterleaved(int planes, int entries, double* out, const double* scale, double k,
                                         const double* offset) const;
  int DecompressIntToDoubleInterleaved(int planes, int entries, double* out, const double* scale, double k,
                                       const double* offset) const;
};

// Run-length decoder over one plane: Fetch returns the next value. The
// caller bounds it: Fetch never reads at or past `end` and sets `bad` instead.
template <typename T>
struct RLEDecoder {
  const char* cursor = nullptr;
  const char* end = nullptr;
  bool repeating = false;
  bool literal = false;
  int count = 0;
  bool bad = false;

  T Fetch();
};

// Run builder over one plane, writing finished runs to the stream.
template <typename T>
struct RLEEncoder {
  explicit RLEEncoder(FILE* f) : file(f) {}
  void Accum(T v);
  void Flush();

  FILE* file;
  std::vector<T> pending;
  bool repeating = false;
  bool literal = false;
  int repeat_count = 0;

 private:
  void write_literal(std::size_t n);
  void write_repeat();
};

// Writes a table's content (N, P, the planes, all with one encoding) at the
// stream's position; the identifier and length come from an enclosing
// StAtomWriter. data is read interleaved when interleaved is not 0.
// Returns planes.
template <typename T>
int WritePlanarNumericAtom(FILE* f, int planes, int entries, int encoding, int interleaved, const T* data);
int WritePlanarNumericAtomFloat(FILE* f, int planes, int entries, int encoding, int interleaved, const float* data);
int WritePlanarNumericAtomShort(FILE* f, int planes, int entries, int encoding, int interleaved, const short* data);
int WritePlanarNumericAtomInt(FILE* f, int planes, int entries, int encoding, int interleaved, const int* data);
int WritePlanarNumericAtomDouble(FILE* f, int planes, int entries, int encoding, int interleaved,
                                 const double* data);
