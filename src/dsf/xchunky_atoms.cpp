/*
 * Walks atoms in memory and writes them to a stream. Every step of a walk goes through atom_at,
 * which checks the next header and length against the container, so the counting and lookup
 * methods just loop until it fails. A walk cut short by a malformed atom looks the same to them as
 * one that reached the end. On the writing side, StAtomWriter brackets whatever the Write
 * functions emit in between.
 */
#include "dsf/xchunky_atoms.h"

#include <bit>
#include <cstring>

#include "utl/le_bytes.h"

namespace {

std::uint32_t load_u32(const char* p) { return UTL_get_le32(reinterpret_cast<const unsigned char*>(p)); }

// The atom starting at p inside [p, limit), or false when its header or its
// stated length does not fit or the length is below a header's size.
bool atom_at(const char* p, const char* limit, XAtom& out)
{
  // On failure out is left as an empty span at p, or as the bare header when only the length is
  // wrong.
  out.begin = p;
  out.end = p;
  if (limit - p < kXAtomHeaderSize) return false;
  const std::uint32_t len = load_u32(p + 4);
  out.end = p + kXAtomHeaderSize;
  // A length of 0 would put the next atom at the same address and the walk would never end.
  if (len < kXAtomHeaderSize || len > static_cast<std::uint64_t>(limit - p)) return false;
  out.end = p + len;
  return true;
}

}  // namespace

std::uint32_t XAtom::GetID() const { return begin ? load_u32(begin) : 0; }

int XAtom::GetContentLength() const { return begin ? static_cast<int>(end - begin) - kXAtomHeaderSize : 0; }

int XAtom::GetContentLengthWithHeader() const { return begin ? static_cast<int>(end - begin) : 0; }

void XAtom::GetContents(XSpan& out) const
{
  out.begin = begin ? begin + kXAtomHeaderSize : nullptr;
  out.end = end;
}

bool XAtom::GetNext(const XSpan& container, XAtom& next) const
{
  if (end >= container.end) return false;
  // next may be this same atom, as in the loops below: end is passed by value before next is
  // overwritten.
  return atom_at(end, container.end, next);
}

bool XAtomContainer::GetFirst(XAtom& out) const
{
  if (begin == end) return false;
  return atom_at(begin, end, out);
}

bool XAtomContainer::GetNthAtom(int n, XAtom& out) const
{
  XAtom a;
  if (n < 0 || !GetFirst(a)) return false;
  for (int i = 0; i < n; ++i)
    if (!a.GetNext(*this, a)) return false;
  out = a;
  return true;
}

bool XAtomContainer::GetNthAtomOfID(std::uint32_t id, int n, XAtom& out) const
{
  XAtom a;
  if (n < 0 || !GetFirst(a)) return false;
  do {
    // n drops only on a match: for identifiers A, B, A and n = 1, the first A lowers it to 0 and
    // the second is returned.
    if (a.GetID() == id && n-- == 0) {
      out = a;
      return true;
    }
  } while (a.GetNext(*this, a));
  return false;
}

int XAtomContainer::CountAtoms() const
{
  XAtom a;
  if (!GetFirst(a)) return 0;
  int n = 1;
  while (a.GetNext(*this, a)) ++n;
  return n;
}

int XAtomContainer::CountAtomsOfID(std::uint32_t id) const
{
  XAtom a;
  if (!GetFirst(a)) return 0;
  int n = 0;
  do {
    if (a.GetID() == id) ++n;
  } while (a.GetNext(*this, a));
  return n;
}

const char* XAtomStringTable::GetFirstString() const
{
  if (!begin || end - begin <= kXAtomHeaderSize) return nullptr;
  const char* s = begin + kXAtomHeaderSize;
  return std::memchr(s, 0, end - s) ? s : nullptr;
}

const char* XAtomStringTable::GetNextString(const char* s) const
{
  if (!s || s < begin + kXAtomHeaderSize || s >= end) return nullptr;
  const char* nul = static_cast<const char*>(std::memchr(s, 0, end - s));
  // Null covers both the last string and an s without a NUL before the end.
  if (!nul || nul + 1 >= end) return nullptr;
  const char* next = nul + 1;
  return std::memchr(next, 0, end - next) ? next : nullptr;
}

const char* XAtomStringTable::GetNthString(int n) const
{
  const char* s = GetFirstString();
  for (int i = 0; i < n && s; ++i) s = GetNextString(s);
  return n < 0 ? nullptr : s;
}

bool XAtomStringTable::IsTerminated() const
{
  // The length test comes first because a null atom has no end[-1] to read.
  return GetContentLength() == 0 || end[-1] == 0;
}

namespace {

template <typename U>
int write_le(FILE* f, U v)
{
  unsigned char b[sizeof v];
  // Shifting puts the low byte first whatever the host order: 0x0102 is written as 02 01.
  for (unsigned i = 0; i < sizeof v; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
  return static_cast<int>(std::fwrite(b, 1, sizeof b, f));
}

}  // namespace

int WriteUInt8(FILE* f, unsigned char v) { return write_le(f, v); }
int WriteSInt8(FILE* f, char v) { return write_le(f, static_cast<unsigned char>(v)); }
int WriteUInt16(FILE* f, unsigned short v) { return write_le(f, v); }
int WriteSInt16(FILE* f, short v) { return write_le(f, static_cast<unsigned short>(v)); }
int WriteUInt32(FILE* f, unsigned int v) { return write_le(f, v); }
int WriteSInt32(FILE* f, int v) { return write_le(f, static_cast<unsigned int>(v)); }
int WriteFloat32(FILE* f, float v) { return write_le(f, std::bit_cast<std::uint32_t>(v)); }
int WriteFloat64(FILE* f, double v) { return write_le(f, std::bit_cast<std::uint64_t>(v)); }

// The stream must be able to seek, since start_ is revisited on closing. The provisional length of
// 8 is already right for an empty atom.
StAtomWriter::StAtomWriter(FILE* f, int id) : file_(f), start_(std::ftell(f)), id_(id)
{
  WriteSInt32(file_, id_);
  WriteUInt32(file_, kXAtomHeaderSize);
}

StAtomWriter::~StAtomWriter()
{
  // The stream must stand at the end of this atom's content. An atom begun at 100 with 12 content
  // bytes ends at 120 and gets length 20.
  const long p = std::ftell(file_);
  std::fseek(file_, start_, SEEK_SET);
  WriteSInt32(file_, id_);
  WriteUInt32(file_, static_cast<unsigned int>(p - start_));
  // Returns to the end so that later writes, or an enclosing atom's own closing, continue after
  // this atom.
  std::fseek(file_, p, SEEK_SET);
}
