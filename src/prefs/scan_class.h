#pragma once
// One text preference file: in write mode an output stream of key lines,
// in read mode the file's key lines as a map. A "--pref:<key>=<value>"
// option on the command line wins over the file for that key.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

inline constexpr int scan_write = 1;
inline constexpr int scan_read = 0;
inline constexpr int pref_text_version = 10;

class scan_class : public std::ofstream {
 public:
  // path relative to the install folder. Writing goes to a temporary file
  // beside it that replaces the file only when the scanner closes cleanly,
  // so an interrupted save never leaves a file half written. version is the
  // one the written header carries; reading accepts pref_text_version.
  scan_class(const std::string& path, int mode, int version = pref_text_version);
  ~scan_class() override;
  scan_class(const scan_class&) = delete;
  scan_class& operator=(const scan_class&) = delete;

  // Write mode: writes the line "key put" and returns 0. Read mode: 1 with
  // the key's value text in got, or 0 with got unchanged.
  int fetch_or_get(const std::string& put, std::string& got, const std::string& key);

  // The kinds of value: each writes the value, or reads it when the key is
  // found (returning 1) and leaves it alone otherwise.
  int int_io(int* value, const std::string& key);
  int flt_io(float* value, const std::string& key);
  int dbl_io(double* value, const std::string& key);
  // Text: no line while the text is empty.
  int str_io(std::string* value, const std::string& key);
  // A zero-ended field of capacity bytes, written also when empty and cut
  // to capacity - 1 characters on reading.
  int fixed_io(char* field, int capacity, const std::string& key);
  // An unsigned 64-bit decimal; digits past its range wrap modulo 2^64.
  int u64_io(std::uint64_t* value, const std::string& key);

  const int mode;
  std::map<std::string, std::string> values;

 private:
  void read_file(const std::string& path);

  std::string path_;
  std::string temp_path_;
};

// The form a value takes on its line: a line break (CR or LF) or NUL would
// end the line early and turn the rest into a key of its own, so each is
// written as a blank.
std::string pref_one_line(const std::string& value);
