#pragma once
// The compound transfers of io_pmap_class: fixed arrays, enumerations by
// name and vectors of records. Each reads or writes by the map's mode, so a
// record's key list is written once for both directions.
#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "utl/io_pmap.h"

// Element keys are built by appending, not by formatting: a design's read
// visits many thousands of them.
namespace io_pmap_key {
inline void add(std::string& key, int i)
{
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
  key.append(digits, end);
}
// name + "/" + i, then "," + j and "," + k when given.
inline std::string element(const std::string& name, int i, int j = -1, int k = -1)
{
  std::string key = name;
  key += '/';
  add(key, i);
  if (j >= 0) key += ',', add(key, j);
  if (k >= 0) key += ',', add(key, k);
  return key;
}
}  // namespace io_pmap_key

template <class T>
void io_pmap_class::io_arr(T* data, int n, const std::string& name)
{
  if (mode != IO_write && !has_keys_under(prefix + name + "/")) return;
  int c = n;
  io_obj(c, name + "/count");
  const int b = std::min(c, n);
  for (int i = 0; i < b; ++i) io_obj(data[i], io_pmap_key::element(name, i));
}

template <class T, std::size_t N>
void io_pmap_class::io_arr_2d(T (*data)[N], int ni, int nj, const std::string& name)
{
  if (mode != IO_write && !has_keys_under(prefix + name + "/")) return;
  int ci = ni;
  int cj = nj;
  io_obj(ci, name + "/i_count");
  io_obj(cj, name + "/j_count");
  const int bi = std::min(ci, ni);
  const int bj = std::min({cj, nj, static_cast<int>(N)});
  if (bj <= 0) return;
  for (int j = 0; j < bj; ++j)
    for (int i = 0; i < bi; ++i) io_obj(data[i][j], io_pmap_key::element(name, i, j));
}

template <class T, std::size_t N, std::size_t M>
void io_pmap_class::io_arr_3d(T (*data)[N][M], int ni, int nj, int nk, const std::string& name)
{
  if (mode != IO_write && !has_keys_under(prefix + name + "/")) return;
  int ci = ni;
  int cj = nj;
  int ck = nk;
  io_obj(ci, name + "/i_count");
  io_obj(cj, name + "/j_count");
  io_obj(ck, name + "/k_count");
  const int bi = std::min(ci, ni);
  const int bj = std::min({cj, nj, static_cast<int>(N)});
  const int bk = std::min({ck, nk, static_cast<int>(M)});
  if (bk <= 0) return;
  for (int k = 0; k < bk; ++k)
    for (int j = 0; j < bj; ++j)
      for (int i = 0; i < bi; ++i)
        io_obj(data[i][j][k], io_pmap_key::element(name, i, j, k));
}

template <class E>
int io_pmap_class::io_enum(E& value, const char* const* names, int count, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = full_key(format, args);
  va_end(args);
  int v = static_cast<int>(value);
  const int done = enum_at(v, names, count, key);
  if (done && mode != IO_write) value = static_cast<E>(v);
  return done;
}

template <class T>
void io_pmap_class::io_vec(std::vector<T>& v, const std::string& name, int max_count)
{
  io_vec_opt(v, name, [](int, const T&) { return true; }, max_count);
}

template <class T, class F>
void io_pmap_class::io_vec_opt(std::vector<T>& v, const std::string& name, F filter, int max_count)
{
  int c = static_cast<int>(v.size());
  io_obj(c, name + "/count");
  if (mode != IO_write) {
    if (c < 0 || c > max_count) c = static_cast<int>(v.size());
    v.resize(static_cast<std::size_t>(c));
  }
  for (int i = 0; i < c; ++i) {
    T& element = v[static_cast<std::size_t>(i)];
    if (mode == IO_write && !filter(i, std::as_const(element))) continue;
    push_prefix(io_pmap_key::element(name, i));
    if (mode != IO_write && !has_keys_under(prefix)) {
      pop_prefix();
      continue;
    }
    element.io(*this);
    pop_prefix();
  }
}
