#pragma once
// Chunked files made of atoms: a 4-byte identifier, a 4-byte length that
// counts the 8 header bytes, then the content, which may itself be atoms.
// Little-endian throughout.
//
// The reading side works in place on memory the caller owns and never
// copies; every walk stays inside its container: an atom whose header or
// stated length does not fit ends the walk, like a length below 8.
// The writing side appends atoms to a stdio stream and patches each length
// when the atom is closed.
#include <cstdint>
#include <cstdio>

// An identifier from its four characters, "HEAD" = 'H' << 24 | ... | 'D'.
constexpr std::uint32_t XAtomID(const char (&c)[5])
{
  return (std::uint32_t(std::uint8_t(c[0])) << 24) | (std::uint32_t(std::uint8_t(c[1])) << 16) |
         (std::uint32_t(std::uint8_t(c[2])) << 8) | std::uint32_t(std::uint8_t(c[3]));
}

inline constexpr int kXAtomHeaderSize = 8;

struct XSpan {
  const char* begin = nullptr;
  const char* end = nullptr;
};

struct XAtom : XSpan {
  std::uint32_t GetID() const;
  int GetContentLength() const;
  int GetContentLengthWithHeader() const;
  void GetContents(XSpan& out) const;
  // The atom after this one inside container; false at the end of the walk.
  bool GetNext(const XSpan& container, XAtom& next) const;
};

struct XAtomContainer : XSpan {
  bool GetFirst(XAtom& out) const;
  bool GetNthAtom(int n, XAtom& out) const;
  bool GetNthAtomOfID(std::uint32_t id, int n, XAtom& out) const;
  int CountAtoms() const;
  int CountAtomsOfID(std::uint32_t id) const;
};

// Content: NUL-ended strings back to back. Strings are handed out only when
// their NUL lies inside the atom.
struct XAtomStringTable : XAtom {
  const char* GetFirstString() const;
  const char* GetNextString(const char* s) const;
  const char* GetNthString(int n) const;
  // True when the content is empty or ends with a NUL, so every byte belongs
  // to a whole string.
  bool IsTerminated() const;
};

// Stored values to host order: the target is little-endian, so these are
// the identity (short widens with its sign, unsigned short without).
inline int SwapValueTyped(short v) { return v; }
inline unsigned int SwapValueTyped(unsigned short v) { return v; }
inline int SwapValueTyped(int v) { return v; }
inline unsigned int SwapValueTyped(unsigned int v) { return v; }
inline float SwapValueTyped(float v) { return v; }
inline double SwapValueTyped(double v) { return v; }

// Writing primitives: little-endian bytes of one value; result is the number
// of bytes the stream accepted.
int WriteUInt8(FILE* f, unsigned char v);
int WriteSInt8(FILE* f, char v);
int WriteUInt16(FILE* f, unsigned short v);
int WriteSInt16(FILE* f, short v);
int WriteUInt32(FILE* f, unsigned int v);
int WriteSInt32(FILE* f, int v);
int WriteFloat32(FILE* f, float v);
int WriteFloat64(FILE* f, double v);

// Writes the atom's header now and its true length when it goes out of
// scope; close inner writers before outer ones.
class StAtomWriter {
 public:
  StAtomWriter(FILE* f, int id);
  ~StAtomWriter();
  StAtomWriter(const StAtomWriter&) = delete;
  StAtomWriter& operator=(const StAtomWriter&) = delete;

 private:
  FILE* file_;
  long start_;
  int id_;
};
