#pragma once
// A set of named values kept as text, so one routine saves and loads a
// large object by naming each field once: in write mode every call records
// a field under its key and the set is then written as "P" lines; in read
// mode the lines are loaded first and every call fetches its field back.
// Keys are printf formats behind a stack of "/"-ended prefixes.
#include <cstdarg>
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
  bool transfer(std::string& value, const std::string& key);
  bool flt_at(float& value, const std::string& key);
  bool int_at(int& value, const std::string& key);
  bool byt_at(unsigned char& value, const std::string& key);
  bool cst_at(char* buffer, int size, const std::string& key);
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
