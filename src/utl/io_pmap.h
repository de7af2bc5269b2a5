#pragma once
// A set of named values kept as text, so one routine saves and loads a
// large object by naming each field once: in write mode every call records
// a field under its key and the set is then written as "P" lines; in read
// mode the lines are loaded first and every call fetches its field back.
// Keys are printf formats behind a stack of "/"-ended prefixes.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "utl/io_pmap_map.h"
#include "utl/xmap.h"
#include "veh/safe_string.h"

enum IO_mode { IO_read = 0, IO_write = 1 };

class io_pmap_class {
 public:
  explicit io_pmap_class(IO_mode m) : mode(m) {}

  void push_prefix(std::string_view part);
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
  bool io_obj(float& value, std::string_view key);
  bool io_obj(unsigned char& value, std::string_view key);
  bool io_obj(int& value, std::string_view key);
  bool io_obj(safe_string& value, std::string_view key);
  bool io_obj(std::string& value, std::string_view key);

  // Compound values (definitions in utl/io_pmap_templates.h). Element keys
  // are "name/count" and "name/i" (arrays), "name/i_count", "name/j_count"
  // ... and "name/i,j[,k]" (2-D, 3-D), and for vectors "name/count" with
  // each element's own keys under the prefix "name/i/". A count missing
  // from the map keeps the capacity (arrays) or the size (vectors); a
  // count above an array's capacity is clamped to it.
  template <class T>
  void io_arr(T* data, int n, std::string_view name);
  template <class T, std::size_t N>
  void io_arr_2d(T (*data)[N], int ni, int nj, std::string_view name);
  template <class T, std::size_t N, std::size_t M>
  void io_arr_3d(T (*data)[N][M], int ni, int nj, int nk, std::string_view name);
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
  void io_vec(std::vector<T>& v, std::string_view name, int max_count = io_vec_max_count);
  // The same, but writing skips every element i for which filter(i, v[i])
  // is false; the count still says the full size, and reading reads all.
  template <class T, class F>
  void io_vec_opt(std::vector<T>& v, std::string_view name, F filter, int max_count = io_vec_max_count);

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
  io_pmap_map props;
  std::string prefix;
  // The length of prefix before each push still to be popped.
  std::vector<std::size_t> saved_prefixes;

 private:
  // Every transfer works on key_, built here in place so that a transfer
  // allocates nothing for its key: prefix, then the parts given.
  void key_is(std::string_view name);
  void key_is(std::string_view name, std::string_view suffix);
  // prefix + name + "/" + i, then "," + j and "," + k when given.
  void key_is_element(std::string_view name, int i, int j = -1, int k = -1);
  void key_is_format(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  // The transfer of value under key_.
  bool transfer(float& value);
  bool transfer(int& value);
  bool transfer(unsigned char& value);
  bool transfer(std::string& value);
  bool transfer(safe_string& value) { return transfer(value.str()); }
  bool transfer(char* buffer, int size);
  int enum_at(int& value, const char* const* names, int count);
  // Read mode: the value stored under key_, or null.
  const std::string* stored();
  // Whether some key begins with prefix + name + "/" (no "/" after an
  // empty name).
  bool has_keys_under(std::string_view name);
  // push_prefix of name + "/" + i.
  void push_element_prefix(std::string_view name, int i);

  // Read mode: props by the hash of their keys, open addressed, each slot
  // the position of an entry + 1 (0: free). A design's read looks up tens
  // of thousands of keys, each found here with one key comparison. Built on
  // the first lookup after props changed.
  void build_index();
  std::vector<std::uint32_t> index_;
  std::uint64_t index_layout_ = ~std::uint64_t{0};

  std::string key_;
  // A number's text on its way into the map.
  std::string text_;
};

// The same transfers on a bare map without a prefix. io_pmap_any stores in
// any mode but 0; the typed ones make text only in mode 1 ("%f", "%lf" and
// "%d") and parse only in mode 0.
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
