/*
 * Reads and writes one text file of "key value" lines. In write mode the constructor opens a
 * temporary file, each typed call appends a line, and the destructor puts the result in place of
 * the old file. In read mode the constructor loads all lines into a map, and the typed calls look
 * their keys up there. The typed calls turn values to and from text and leave the choice of
 * direction to fetch_or_get, whose 0 tells them to leave the variable alone.
 */
#include "prefs/scan_class.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "files/file_ops.h"
#include "files/file_ops_output.h"
#include "utl/c_locale.h"
#include "utl/cmdline.h"
#include "utl/xmap.h"

namespace {

// Room for the longest number: the largest double under "%lf" takes a sign, 309 digits, the point
// and 6 decimals, 317 characters in all.
constexpr int number_buffer_size = 500;
const std::string temp_suffix = ".tmp";

bool is_gap(char c) { return c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' '; }
bool ends_value(char c) { return c == 0 || c == '\n' || c == '\r'; }

template <class T>
std::string format_number(const char* format, T value)
{
  char text[number_buffer_size];
  // Has to live until snprintf returns, since the decimal point that snprintf writes depends on
  // the current locale.
  const c_locale_scope c_numbers;
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string pref_one_line(const std::string& value)
{
  std::string line = value;
  for (char& c : line)
    if (ends_value(c)) c = ' ';
  return line;
}

scan_class::scan_class(const std::string& path, int mode_in, int version) : mode(mode_in), path_(path)
{
  if (mode == scan_write) {
    temp_path_ = path + temp_suffix;
    ouf_open(*this, temp_path_, ouf_type_text, version, no_copyright_string);
  } else {
    read_file(path);
  }
}

// The stream base is still alive here, so it can be closed and tested before the rename.
scan_class::~scan_class()
{
  // When the open failed nothing of ours is on disk and the old file stands.
  if (mode != scan_write || !is_open()) return;
  close();
  const std::string temp = full_path_of(temp_path_);
  // Tested after close, which flushes the last data; an earlier write error also still shows, as
  // the stream keeps its fail state. If writing or renaming failed, the temporary file is removed
  // and the old file stays.
  if (fail() || std::rename(temp.c_str(), full_path_of(path_).c_str()) != 0) std::remove(temp.c_str());
}

void scan_class::read_file(const std::string& path)
{
  xmap_class file(path);
  static const int versions[] = {pref_text_version, 0};
  // Leaves values empty, so each variable keeps what it had unless the command line sets it.
  if (file.begin == nullptr || file.check_file(ouf_type_text, versions) == 0) return;

  const char* p = file.cur;
  const char* const end = file.end;
  while (p < end && is_gap(*p)) ++p;
  while (p < end) {
    const char* key = p;
    while (p < end && !is_gap(*p)) ++p;
    // Only blanks and tabs are skipped next, not line breaks, so a key alone on its line gets an
    // empty value and does not swallow the following line.
    const char* key_end = p;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    // The value runs to the line's end with its inner blanks: "_lang 3" gives "3", and a path with
    // spaces stays whole.
    const char* value = p;
    while (p < end && !ends_value(*p)) ++p;
    // If a key occurs twice, the later line wins.
    values[std::string(key, key_end)] = std::string(value, p);
    while (p < end && is_gap(*p)) ++p;
  }
}

// Callers pass the same string as put and got. That works because put is only used when writing
// and got only when reading.
int scan_class::fetch_or_get(const std::string& put, std::string& got, const std::string& key)
{
  if (mode == scan_write) {
    *this << key << ' ' << pref_one_line(put) << '\n';
    return 0;
  }
  const std::string option = "--pref:" + key;
  if (cmdline.has_option(option.c_str())) {
    got = cmdline.get_option(option.c_str());
    return 1;
  }
  const auto found = values.find(key);
  if (found == values.end()) return 0;
  got = found->second;
  return 1;
}

int scan_class::int_io(int* value, const std::string& key)
{
  std::string text = mode == scan_write ? format_number("%d", *value) : std::string();
  if (!fetch_or_get(text, text, key)) return 0;
  *value = utl_atoi(text.c_str());
  return 1;
}

int scan_class::flt_io(float* value, const std::string& key)
{
  std::string text = mode == scan_write ? format_number("%f", *value) : std::string();
  if (!fetch_or_get(text, text, key)) return 0;
  *value = static_cast<float>(utl_atof(text.c_str()));
  return 1;
}

int scan_class::dbl_io(double* value, const std::string& key)
{
  std::string text = mode == scan_write ? format_number("%lf", *value) : std::string();
  if (!fetch_or_get(text, text, key)) return 0;
  *value = utl_atof(text.c_str());
  return 1;
}

int scan_class::str_io(std::string* value, const std::string& key)
{
  if (mode == scan_write) {
    // An empty text leaves no trace in the file, so reading it back keeps whatever the variable
    // holds at that time.
    if (!value->empty()) fetch_or_get(*value, *value, key);
    return 0;
  }
  return fetch_or_get(*value, *value, key);
}

int scan_class::fixed_io(char* field, int capacity, const std::string& key)
{
  // strnlen stops at the capacity, so a field without an ending zero is not read past its end.
  std::string text(field, strnlen(field, static_cast<std::size_t>(capacity)));
  if (!fetch_or_get(text, text, key)) return 0;
  // With a capacity of 16, at most 15 characters are kept and the zero goes at index 15 or before.
  // The capacity must be at least 1.
  const std::size_t kept = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(field, text.data(), kept);
  field[kept] = 0;
  return 1;
}

int scan_class::u64_io(std::uint64_t* value, const std::string& key)
{
  std::string text = mode == scan_write ? std::to_string(*value) : std::string();
  if (!fetch_or_get(text, text, key)) return 0;
  // Digits only; the first other character ends the number.
  std::uint64_t v = 0;
  for (char c : text) {
    // "12a4" gives 12. Text that starts with anything but a digit gives 0, and the key still
    // counts as found.
    if (c < '0' || c > '9') break;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  *value = v;
  return 1;
}
