/*
 * Decodes and writes numeric tables stored plane by plane, each plane led by a byte that names its
 * encoding: raw, differenced, run-length or both. For reading, the Decompress methods go through
 * decode_into or decode_scaled to decode_table, which walks the planes; decode_plane turns each
 * into values, using RLEDecoder for runs, and a callback picks the output slot. For writing,
 * WritePlanarNumericAtom lays out the same form and sends run-length planes through RLEEncoder.
 * Integer differences wrap the same way in both directions, so they cancel exactly.
 */
#include "dsf/planar_table.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "utl/le_bytes.h"

// load copies element bytes as they stand, so a big-endian host would get them reversed.
static_assert(std::endian::native == std::endian::little, "planar tables are decoded in place as host values");

namespace {

template <typename T>
T load(const char* p)
{
  // Plane data follows a one-byte code and may start at an odd address, so the value is copied out
  // rather than read through a cast pointer.
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Differenced sums wrap for integers and stay in the element's precision.
template <typename T>
T add_wrap(T a, T b)
{
  if constexpr (std::is_integral_v<T>) {
    using U = std::make_unsigned_t<T>;
    // Signed overflow is undefined, so the sum is made unsigned. Short operands are widened to int
    // first, and the outer cast to U cuts the sum back: 32767 + 1 becomes -32768.
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
  } else {
    return static_cast<T>(a + b);
  }
}

// The inverse of add_wrap: for shorts, -32768 - 32767 wraps to 1, and adding 1 to 32767 gives
// -32768 again.
template <typename T>
T sub_wrap(T a, T b)
{
  if constexpr (std::is_integral_v<T>) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
  } else {
    return static_cast<T>(a - b);
  }
}

}  // namespace

// Returns one value per call and keeps the current run in the members between calls. A run's head
// byte has the repeat flag in its high bit and the count in the low seven: 0x83 and one value
// yield that value three times, while 0x03 is followed by three separate values. On failure it
// sets bad and returns zero, so callers must test bad before using the result.
template <typename T>
T RLEDecoder<T>::Fetch()
{
  const std::ptrdiff_t size = sizeof(T);
  if (!repeating && !literal) {
    if (end - cursor < 1 + size) {
      bad = true;
      return T{};
    }
    const unsigned h = static_cast<unsigned char>(*cursor++);
    count = static_cast<int>(h & 0x7F);
    // A count of 0 would step to -1 below and miss the test that ends a run.
    if (count == 0) {
      bad = true;
      return T{};
    }
    repeating = (h & 0x80) != 0;
    literal = !repeating;
  }
  // The test at the head covered just the first value; later values of a literal run are checked
  // here.
  if (end - cursor < size) {
    bad = true;
    return T{};
  }
  const T v = load<T>(cursor);
  // A repeat run stays on its stored value until the last copy is fetched, then steps over it.
  if (literal || count == 1) cursor += size;
  if (--count == 0) repeating = literal = false;
  return v;
}

namespace {

// Decodes the N values of one plane whose data starts at cur; put(i, v)
// stores value i. Returns the first byte after the plane, or null when its
// data reaches past end or holds a run of count 0. A run longer than the
// plane's remaining values is cut there (a repeat run cut short leaves the
// cursor on its value).
template <typename T, typename Put>
const char* decode_plane(int encoding, const char* cur, const char* end, int entries, Put&& put)
{
  const bool diff = encoding == xpna_Mode_Differenced || encoding == xpna_Mode_RLE_Differenced;
  const std::ptrdiff_t size = sizeof(T);
  // The running sum starts at 0 for each plane, so stored differences 5, 2, -1 decode to 5, 7, 6.
  T acc = 0;
  if (encoding == xpna_Mode_Raw || encoding == xpna_Mode_Differenced) {
    // Comparing whole elements leaves out a partial one at the end: 10 bytes hold two ints, so
    // asking for three fails.
    if (entries > 0 && (end - cur) / size < entries) return nullptr;
    for (int i = 0; i < entries; ++i, cur += size) {
      T v = load<T>(cur);
      if (diff) v = acc = add_wrap(acc, v);
      put(i, v);
    }
    return cur;
  }
  RLEDecoder<T> runs;
  runs.cursor = cur;
  runs.end = end;
  for (int i = 0; i < entries; ++i) {
    const T v = runs.Fetch();
    if (runs.bad) return nullptr;
    put(i, diff ? (acc = add_wrap(acc, v)) : v);
  }
  return runs.cursor;
}

// Walks the planes of a table; put(p, i, v) stores value i of plane p.
template <typename T, typename Put>
int decode_table(const XAtom& atom, int planes, int entries, Put&& put)
{
  // The result is the number of planes walked: planes when the table is complete, fewer when the
  // data ends after a plane, 0 when there is no plane data, and -1 when a plane is broken. Values
  // stored before a failure stay in the output.
  if (planes <= 0) return planes;
  if (!atom.begin || atom.end - atom.begin <= kXPlanarTableDataOffset) return 0;
  const char* cur = atom.begin + kXPlanarTableDataOffset;
  const char* end = atom.end;
  for (int p = 0;; ++p) {
    const int encoding = static_cast<unsigned char>(*cur++);
    // A code above this range uses up just its own byte and leaves the plane's output slots as
    // they were.
    if (encoding <= xpna_Mode_RLE_Differenced) {
      cur = decode_plane<T>(encoding, cur, end, entries, [&](int i, T v) { put(p, i, v); });
      if (!cur) return -1;
    }
    // The last plane is tested first, since a complete table may end exactly at end. The second
    // test keeps the next encoding byte from being read past the data.
    if (p + 1 == planes) return planes;
    if (cur >= end) return p + 1;
  }
}

// The output must have room for planes * entries values. With 3 planes of 10 entries, value 2 of
// plane 1 lands at 2 * 3 + 1 = 7 when interleaved, otherwise at 1 * 10 + 2 = 12.
template <typename T>
int decode_into(const XAtom& atom, int planes, int entries, int interleaved, T* out)
{
  if (interleaved)
    return decode_table<T>(atom, planes, entries,
                           [&](int p, int i, T v) { out[static_cast<std::size_t>(i) * planes + p] = v; });
  return decode_table<T>(atom, planes, entries,
                         [&](int p, int i, T v) { out[static_cast<std::size_t>(p) * entries + i] = v; });
}

template <typename T>
int decode_scaled(const XAtom& atom, int planes, int entries, double* out, const double* scale, double k,
                  const double* offset)
{
  return decode_table<T>(atom, planes, entries, [&](int p, int i, T v) {
    // A scale of 0 passes the raw value through and skips the offset as well. Otherwise a raw 3
    // with scale 2, k 0.5 and offset 1 gives 3 * 2 * 0.5 + 1 = 4.
    const double s = scale[p];
    out[static_cast<std::size_t>(i) * planes + p] = s != 0.0 ? (v * s) * k + offset[p] : static_cast<double>(v);
  });
}

void write_value(FILE* f, short v) { WriteSInt16(f, v); }
void write_value(FILE* f, int v) { WriteSInt32(f, v); }
void write_value(FILE* f, float v) { WriteFloat32(f, v); }
void write_value(FILE* f, double v) { WriteFloat64(f, v); }

}  // namespace

// The entry count is the four bytes after the atom header; an atom too short to hold it reports 0.
int XAtomPlanerNumericTable::GetArraySize() const
{
  if (!begin || end - begin < kXAtomHeaderSize + 4) return 0;
  return static_cast<int>(UTL_get_le32(reinterpret_cast<const unsigned char*>(begin + kXAtomHeaderSize)));
}

int XAtomPlanerNumericTable::GetPlaneCount() const
{
  if (!begin || end - begin < kXPlanarTableDataOffset) return 0;
  return static_cast<unsigned char>(begin[kXAtomHeaderSize + 4]);
}

// The sizes come from the caller and are not compared with the counts stored in the table; out
// must be sized to match them.
int XAtomPlanerNumericTable::DecompressShort(int planes, int entries, int interleaved, short* out) const
{
  return decode_into(*this, planes, entries, interleaved, out);
}

int XAtomPlanerNumericTable::DecompressInt(int planes, int entries, int interleaved, int* out) const
{
  return decode_into(*this, planes, entries, interleaved, out);
}

int XAtomPlanerNumericTable::DecompressFloat(int planes, int entries, int interleaved, float* out) const
{
  return decode_into(*this, planes, entries, interleaved, out);
}

int XAtomPlanerNumericTable::DecompressDouble(int planes, int entries, int interleaved, double* out) const
{
  return decode_into(*this, planes, entries, interleaved, out);
}

int XAtomPlanerNumericTable::DecompressShortToDoubleInterleaved(int planes, int entries, double* out,
                                                                const double* scale, double k,
                                                                const double* offset) const
{
  // Decoding as unsigned makes the bits 0xFFFF count as 65535, not -1, before scaling.
  return decode_scaled<unsigned short>(*this, planes, entries, out, scale, k, offset);
}

int XAtomPlanerNumericTable::DecompressIntToDoubleInterleaved(int planes, int entries, double* out,
                                                              const double* scale, double k,
                                                              const double* offset) const
{
  return decode_scaled<unsigned int>(*this, planes, entries, out, scale, k, offset);
}

// The template's body is in this source file, so other files can link only against the element
// types instantiated here.
template struct RLEDecoder<float>;
template struct RLEDecoder<short>;
template struct RLEDecoder<double>;
template struct RLEDecoder<unsigned short>;
template struct RLEDecoder<int>;
template struct RLEDecoder<unsigned int>;

// n must fit in seven bits, or the head byte would read back as a repeat run. The values stay in
// pending; the callers replace or clear them.
template <typename T>
void RLEEncoder<T>::write_literal(std::size_t n)
{
  WriteUInt8(file, static_cast<unsigned char>(n));
  for (std::size_t i = 0; i < n; ++i) write_value(file, pending[i]);
}

template <typename T>
void RLEEncoder<T>::write_repeat()
{
  WriteUInt8(file, static_cast<unsigned char>(0x80 | repeat_count));
  write_value(file, pending[0]);
}

// Holds values back until their run is known. For 1, 2, 2, 2, 3 the first two start a literal run;
// the second 2 writes the literal 1 and opens a repeat of 2, which the next 2 extends to three;
// the 3 writes that repeat and waits alone in pending until Flush.
template <typename T>
void RLEEncoder<T>::Accum(T v)
{
  if (repeating) {
    if (v == pending[0] && repeat_count < kXRunMaxCount) {
      ++repeat_count;
      return;
    }
    // Reached by a different value and also by an equal one when the run is full; either way v
    // starts the next run.
    write_repeat();
    repeating = false;
    pending.assign(1, v);
    return;
  }
  if (literal) {
    if (v == pending.back()) {
      // The last pending value belongs to the new repeat, so it leaves the literal run. A literal
      // run holds at least two values, so at least one remains to write.
      pending.pop_back();
      write_literal(pending.size());
      literal = false;
      repeating = true;
      repeat_count = 2;
      pending.assign(1, v);
    } else if (pending.size() == kXRunMaxCount) {
      write_literal(pending.size());
      literal = false;
      pending.assign(1, v);
    } else {
      pending.push_back(v);
    }
    return;
  }
  if (pending.empty()) {
    pending.push_back(v);
  } else if (v == pending[0]) {
    repeating = true;
    repeat_count = 2;
  } else {
    pending.push_back(v);
    literal = true;
  }
}

// Must follow the last Accum, which leaves the final run unwritten. An encoder that was given
// nothing writes nothing, and after the reset it can be used again.
template <typename T>
void RLEEncoder<T>::Flush()
{
  if (repeating)
    write_repeat();
  else if (!pending.empty())
    write_literal(pending.size());
  pending.clear();
  repeating = literal = false;
  repeat_count = 0;
}

template struct RLEEncoder<short>;
template struct RLEEncoder<int>;
template struct RLEEncoder<float>;
template struct RLEEncoder<double>;

// Writes the entry count, the plane count and then the planes, but not the atom header that the
// readers skip. The data must hold planes * entries values in the chosen order.
template <typename T>
int WritePlanarNumericAtom(FILE* f, int planes, int entries, int encoding, int interleaved, const T* data)
{
  WriteSInt32(f, entries);
  WriteUInt8(f, static_cast<unsigned char>(planes));
  const auto at = [&](int p, int i) {
    return interleaved ? data[static_cast<std::size_t>(i) * planes + p]
                       : data[static_cast<std::size_t>(p) * entries + i];
  };
  for (int p = 0; p < planes; ++p) {
    WriteUInt8(f, static_cast<unsigned char>(encoding));
    T prev = 0;
    switch (encoding) {
      case xpna_Mode_Raw:
        for (int i = 0; i < entries; ++i) write_value(f, at(p, i));
        break;
      case xpna_Mode_Differenced:
        for (int i = 0; i < entries; ++i) {
          write_value(f, sub_wrap(at(p, i), prev));
          // The next difference is taken from the original value, not from the difference just
          // written: 5, 7, 6 is stored as 5, 2, -1.
          prev = at(p, i);
        }
        break;
      case xpna_Mode_RLE:
      case xpna_Mode_RLE_Differenced: {
        // A new encoder per plane keeps runs from crossing planes, as decode_plane also starts a
        // new decoder for each.
        RLEEncoder<T> runs(f);
        for (int i = 0; i < entries; ++i) {
          const T v = at(p, i);
          runs.Accum(encoding == xpna_Mode_RLE ? v : sub_wrap(v, prev));
          prev = v;
        }
        runs.Flush();
        break;
      }
      // An unlisted encoding leaves just its code byte in the file, with no values after it.
      default:
        break;
    }
  }
  return planes;
}

template int WritePlanarNumericAtom<float>(FILE*, int, int, int, int, const float*);
template int WritePlanarNumericAtom<short>(FILE*, int, int, int, int, const short*);
template int WritePlanarNumericAtom<int>(FILE*, int, int, int, int, const int*);
template int WritePlanarNumericAtom<double>(FILE*, int, int, int, int, const double*);

int WritePlanarNumericAtomFloat(FILE* f, int planes, int entries, int encoding, int interleaved, const float* data)
{
  return WritePlanarNumericAtom(f, planes, entries, encoding, interleaved, data);
}

int WritePlanarNumericAtomShort(FILE* f, int planes, int entries, int encoding, int interleaved, const short* data)
{
  return WritePlanarNumericAtom(f, planes, entries, encoding, interleaved, data);
}

int WritePlanarNumericAtomInt(FILE* f, int planes, int entries, int encoding, int interleaved, const int* data)
{
  return WritePlanarNumericAtom(f, planes, entries, encoding, interleaved, data);
}

int WritePlanarNumericAtomDouble(FILE* f, int planes, int entries, int encoding, int interleaved,
                                 const double* data)
{
  return WritePlanarNumericAtom(f, planes, entries, encoding, interleaved, data);
}
