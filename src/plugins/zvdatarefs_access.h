#pragma once
// The few shapes every generated data reference accessor takes: a scalar
// read or write with the one width conversion between the accessor's type
// and its field, and the window over an array or a text field.
#include <cmath>
#include <cstring>
#include <type_traits>

// Float to int truncates toward zero; a value outside the int range (or no
// number at all) gives 0 rather than the undefined result of a bare cast.
inline int dr_float_to_int(float v)
{
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
  return static_cast<int>(v);
}

template <class Field>
int dr_get_int(const Field& f)
{
  if constexpr (std::is_floating_point_v<Field>)
    return dr_float_to_int(static_cast<float>(f));
  else
    return static_cast<int>(f);
}

template <class Field>
float dr_get_float(const Field& f)
{
  return static_cast<float>(f);
}

template <class Field>
void dr_set_int(Field& f, int v)
{
  f = static_cast<Field>(v);
}

template <class Field>
void dr_set_float(Field& f, float v)
{
  if constexpr (std::is_floating_point_v<Field>)
    f = static_cast<Field>(v);
  else
    f = static_cast<Field>(dr_float_to_int(v));
}

// The heading wrap of the dial setters: into 0..360 inclusive, 360 staying
// 360. A value that is no number or too large to move by 360 in single
// precision is refused, leaving the dial as it was.
inline bool dr_wrap360(float& v)
{
  if (!std::isfinite(v) || std::fabs(v) > 1.0e6f) return false;
  while (v < 0.0f) v += 360.0f;
  while (v > 360.0f) v -= 360.0f;
  return true;
}

// Any finite value within the given magnitude; used where a value is later
// divided by or wrapped.
inline bool dr_finite(float v, float limit = 1.0e6f) { return std::isfinite(v) && std::fabs(v) <= limit; }

// The window of an array or byte request over n elements: [offset, end).
// A negative offset or count is an empty request, and a window that starts
// at or past the end holds nothing, so the count returned is never negative.
struct dr_window {
  int begin = 0, end = 0;
  dr_window(int offset, long count, int n)
  {
    if (offset < 0 || count < 0 || offset >= n) return;
    begin = offset;
    end = count > static_cast<long>(n - offset) ? n : offset + static_cast<int>(count);
  }
  int size() const { return end - begin; }
};

// element(i) yields the value of element i in the accessor's type.
template <class T, class Element>
int dr_get_array(T* buffer, int offset, int count, int n, Element element)
{
  if (!buffer) return n;
  const dr_window w(offset, count, n);
  for (int i = w.begin; i < w.end; ++i) buffer[i - w.begin] = element(i);
  return w.size();
}

// store(i, v) puts v into element i.
template <class T, class Store>
void dr_set_array(const T* values, int offset, int count, int n, Store store)
{
  if (!values) return;
  const dr_window w(offset, count, n);
  for (int i = w.begin; i < w.end; ++i) store(i, values[i - w.begin]);
}

// Text fields are copied raw on reading, all n bytes if asked.
template <std::size_t N>
int dr_get_bytes(const char (&field)[N], void* buffer, int offset, long count)
{
  if (!buffer) return static_cast<int>(N);
  const dr_window w(offset, count, static_cast<int>(N));
  std::memcpy(buffer, field + w.begin, static_cast<std::size_t>(w.size()));
  return w.size();
}

// A store zero-fills the field and then writes the window, the last byte
// always staying 0, so the field is a terminated text whatever was written.
template <std::size_t N>
void dr_set_bytes(char (&field)[N], const void* values, int offset, long count)
{
  if (!values) return;
  const dr_window w(offset, count, static_cast<int>(N) - 1);
  std::memset(field, 0, N);
  std::memcpy(field + w.begin, values, static_cast<std::size_t>(w.size()));
}
