/*
 * Moves compound values one element at a time: each step builds a key in the shared key_ and the
 * transfer right after it uses that key, so the two must stay paired. Counts go first because they
 * bound the loops that follow. A vector's element runs its own io under a pushed prefix, and that
 * may call these templates again for nested data.
 */
#pragma once
// The compound transfers of io_pmap_class: fixed arrays, enumerations by
// name and vectors of records. Each reads or writes by the map's mode, so a
// record's key list is written once for both directions.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utl/io_pmap.h"

template <class T>
void io_pmap_class::io_arr(T* data, int n, std::string_view name)
{
  if (mode != IO_write && !has_keys_under(name)) return;
  int c = n;
  key_is(name, "/count");
  transfer(c);
  // A stored count of 10 with n = 4 gives 4; a negative one runs no loop at all.
  const int b = std::min(c, n);
  for (int i = 0; i < b; ++i) {
    key_is_element(name, i);
    transfer(data[i]);
  }
}

template <class T, std::size_t N>
void io_pmap_class::io_arr_2d(T (*data)[N], int ni, int nj, std::string_view name)
{
  if (mode != IO_write && !has_keys_under(name)) return;
  int ci = ni;
  int cj = nj;
  key_is(name, "/i_count");
  transfer(ci);
  key_is(name, "/j_count");
  transfer(cj);
  const int bi = std::min(ci, ni);
  // N is the real row length, so it caps the columns too: cj = 8, nj = 6 and N = 4 give 4.
  const int bj = std::min({cj, nj, static_cast<int>(N)});
  if (bj <= 0) return;
  for (int j = 0; j < bj; ++j)
    for (int i = 0; i < bi; ++i) {
      key_is_element(name, i, j);
      transfer(data[i][j]);
    }
}

template <class T, std::size_t N, std::size_t M>
void io_pmap_class::io_arr_3d(T (*data)[N][M], int ni, int nj, int nk, std::string_view name)
{
  if (mode != IO_write && !has_keys_under(name)) return;
  int ci = ni;
  int cj = nj;
  int ck = nk;
  key_is(name, "/i_count");
  transfer(ci);
  key_is(name, "/j_count");
  transfer(cj);
  key_is(name, "/k_count");
  transfer(ck);
  const int bi = std::min(ci, ni);
  const int bj = std::min({cj, nj, static_cast<int>(N)});
  const int bk = std::min({ck, nk, static_cast<int>(M)});
  if (bk <= 0) return;
  for (int k = 0; k < bk; ++k)
    for (int j = 0; j < bj; ++j)
      for (int i = 0; i < bi; ++i) {
        key_is_element(name, i, j, k);
        transfer(data[i][j][k]);
      }
}

template <class E>
int io_pmap_class::io_enum(E& value, const char* const* names, int count, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  key_is_format(format, args);
  va_end(args);
  int v = static_cast<int>(value);
  const int done = enum_at(v, names, count);
  // Only a matched read assigns, so an unknown name leaves the enumeration as it was.
  if (done && mode != IO_write) value = static_cast<E>(v);
  return done;
}

template <class T>
void io_pmap_class::io_vec(std::vector<T>& v, std::string_view name, int max_count)
{
  io_vec_opt(v, name, [](int, const T&) { return true; }, max_count);
}

template <class T, class F>
void io_pmap_class::io_vec_opt(std::vector<T>& v, std::string_view name, F filter, int max_count)
{
  int c = static_cast<int>(v.size());
  key_is(name, "/count");
  transfer(c);
  if (mode != IO_write) {
    if (c < 0 || c > max_count) c = static_cast<int>(v.size());
    // Shrinking drops the elements past c; growing adds value-initialized ones, which keep those
    // values wherever the map has no key.
    v.resize(static_cast<std::size_t>(c));
  }
  for (int i = 0; i < c; ++i) {
    T& element = v[static_cast<std::size_t>(i)];
    // A skipped element leaves a gap in the numbering, so the later ones keep their own index in
    // their keys.
    if (mode == IO_write && !filter(i, std::as_const(element))) continue;
    push_element_prefix(name, i);
    // The empty name tests the prefix just pushed, "name/i/". It must be popped on this path too,
    // or later keys would be built under it.
    if (mode != IO_write && !has_keys_under({})) {
      pop_prefix();
      continue;
    }
    element.io(*this);
    pop_prefix();
  }
}
