#pragma once
// A set of named values kept as text, so one routine saves and loads a
// large object by naming each field once: in write mode every call records
// a field under its key and the set is then written as "P" lines; in read
// mode the lines are loaded first and every call fetches its field back.
// Keys are printf formats behind a stack of "/"-ended prefixes.
#include <cstdarg>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "utl/xmap.h"
#include "veh/safe_string.h"

enum IO_mode { IO_read = 0, IO_write = 1 };

class io_pmap_class {
 public:
  explicit io_pmap_class(IO_mode m) : mode(m) {}

  void push_prefix(const std::string& part);
  // Back to the prefix before the matching push; without one, nothing.
  void pop_prefix();

  // Write mode stores value under prefix + the formatted key (true). Read
  // mode copies the stored value when the key is present (true) and leaves
  // value alone otherwise (false).
  bool io_any(std::string& value, const char* format, va_list args) __attribute__((format(printf, 3, 0)));

  // Typed transfers; false in read mode means the key was missing and the
  // value keeps what it held. Numbers are text in the C locale.
  bool io_flt(float& value, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool io_int(int& value, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool io_byt(unsigned char& value, const char* format, ...) __attribute__((format(printf, 3, 4)));
  bool io_stl(std::string& value, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // A NUL-ended array of size bytes; reading keeps at most size - 1.
  bool io_cst(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 4, 5)));

  // The same with a plain key (taken as it is, not as a format), for the
  // array and vector helpers.
  bool io_obj(float& value, const std::string& key);
  bool io_obj(unsigned char& value, const std::string& key);
  bool io_obj(int& value, const std::string& key);
  bool io_obj(safe_string& value, const std::string& key);
  bool io_obj(std::string& value, const std::string& key);

  // Compound values (definitions in utl/io_pmap_templates.h). Element keys
  // are "name/count" and "name/i" (arrays), "name/i_count", "name/j_count"
  // ... and "name/i,j[,k]" (2-D, 3-D), and for vectors "name/count" with
  // each element's own keys under the prefix "name/i/". A count missing
  // from the map keeps the capacity (arrays) or the size (vectors); a
  // count above an array's capacity is clamped to it.
  template <class T>
  void io_arr(T* data, int n, const std::string& name);
  template <class T, std::size_t N>
  void io_arr_2d(T (*data)[N], int ni, int nj, const std::string& name);
  template <class T, std::size_t N, std::size_t M>
  void io_arr_3d(T (*data)[N][M], int ni, int nj, int nk, const std::string& name);
  // An enumeration stored as names[value]: 1 when written, or read and
  // matched exactly; 0 otherwise, the value unchanged. A value outside the
  // table is not written at all (0).
  template <class E>
  int io_enum(E& value, const char* const* names, int count, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  // A vector of records, each with io(io_pmap_class&). A count read from
  // the map that is negative or above max_count is taken as absent, so a
  // damaged file cannot make the vector huge. Reading passes over an
  // element (or an array) of which the map holds no key at all: key by key
  // it would keep every value anyway.
  template <class T>
  void io_vec(std::vector<T>& v, const std::string& name, int max_count = io_vec_max_count);
  // The same, but writing skips every element i for which filter(i, v[i])
  // is false; the count still says the full size, and reading reads all.
  template <class T, class F>
  void io_vec_opt(std::vector<T>& v, const std::string& name, F filter, int max_count = io_vec_max_count);

  // The largest element count a vector takes from a file. The longest lists
  // of a design (bodies, wings, lights, panel records) stay well below it.
  static constexpr int io_vec_max_count = 4096;

  // Every property with a value, in key order, one "P key value" line each.
  void write_to_disk(std::ostream& out) const;
  // Loads "P" lines from the cursor up to end_word (consumed, result 1),
  // the end of the data (1) or a line that is not a property line (0, the
  // cursor left on it).
  int read_from_disk(xmap_class& file, const std::string& end_word);

  const IO_mode mode;
  std::map<std::string, std::string> props;  // byte-wise key order
  std::string prefix;
  std::vector<std::string> saved_prefixes;

 private:
  std::string full_key(const char* format, va_list args) const __attribute__((format(printf, 2, 0)));
  bool transfer(std::string& value, std::string key);
  bool flt_at(float& value, std::string key);
  bool int_at(int& value, std::string key);
  bool byt_at(unsigned char& value, std::string key);
  bool cst_at(char* buffer, int size, std::string key);
  int enum_at(int& value, const char* const* names, int count, std::string key);
  // Whether some key begins with key_prefix.
  bool has_keys_under(const std::string& key_prefix) const;
};

// The same transfers on a bare map without a prefix. io_pmap_any stores in
// any mode but 0; the typed ones make text only in mode 1 ("%f", "%lf" and
// "%d") and parse only in mode 0.
using io_pmap_map = std::map<std::string, std::string>;
bool io_pmap_any(io_pmap_map& map, int mode, std::string& value, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool io_pmap_flt(io_pmap_map& map, int mode, float& value, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool io_pmap_dob(io_pmap_map& map, int mode, float& value, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool io_pmap_int(io_pmap_map& map, int mode, int& value, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool io_pmap_stl(io_pmap_map& map, int mode, std::string& value, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

#include "utl/io_pmap_templates.h"
