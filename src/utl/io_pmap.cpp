/*
 * Stores and fetches values as text in a map of slash-separated keys, one routine serving both
 * directions. Each io call first builds the full key in key_ from the current prefix and the given
 * name, then hands over to the transfer for its type, which writes an entry in IO_write mode and
 * looks one up otherwise. A key that is not found leaves the caller's variable untouched and gives
 * false, so defaults set beforehand survive. Lookups go through a hash index over the map's
 * positions, rebuilt when the map's layout number has changed.
 */
#include "utl/io_pmap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <system_error>

#include "utl/c_locale.h"
#include "utl/stl_printf.h"

namespace {

// Whole numbers keep one decimal; others keep nine, enough to read the
// same float back. The same text as "%.1f" or "%.9f" in the C locale,
// without a format pass.
void append_float_text(std::string& out, float v)
{
  char text[64];
  // 3 becomes "3.0", while 0.1 becomes "0.100000001".
  const int decimals = v == std::roundf(v) ? 1 : 9;
  const auto done = std::to_chars(text, text + sizeof text, static_cast<double>(v), std::chars_format::fixed, decimals);
  if (done.ec == std::errc())
    out.append(text, done.ptr);
  else
    out += stl_printf(decimals == 1 ? "%.1f" : "%.9f", static_cast<double>(v));
}

// N may be at most 32 bits wide: that needs 11 characters with its sign, and the conversion's
// error code is not looked at.
template <class N>
void append_whole_text(std::string& out, N v)
{
  char text[16];
  out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// The numbers as utl_atof and utl_atoi read them. The plain decimal text
// the writer makes is parsed directly (to the same value); anything else
// (blanks, a plus sign, trailing text, hex) goes the long way.
double number_of(const std::string& text)
{
  double v = 0;
  const char* const end = text.data() + text.size();
  const auto done = std::from_chars(text.data(), end, v);
  return done.ec == std::errc() && done.ptr == end ? v : utl_atof(text.c_str());
}

// Text such as "3.0" stops the direct parse at the point, and a number too large for int sets its
// error code; both then go to utl_atoi.
int whole_of(const std::string& text)
{
  int v = 0;
  const char* const end = text.data() + text.size();
  const auto done = std::from_chars(text.data(), end, v);
  return done.ec == std::errc() && done.ptr == end ? v : utl_atoi(text.c_str());
}

void append_index(std::string& key, int i)
{
  char digits[12];
  key.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
}

}  // namespace

void io_pmap_class::push_prefix(std::string_view part)
{
  // The old length is all that pop_prefix needs to undo the push. From an empty prefix, pushing
  // "a" and then element 3 of "b" gives "a/b/3/" and saves 0 and 2; one pop cuts it back to "a/".
  saved_prefixes.push_back(prefix.size());
  prefix.append(part);
  prefix += '/';
}

void io_pmap_class::push_element_prefix(std::string_view name, int i)
{
  saved_prefixes.push_back(prefix.size());
  prefix.append(name);
  prefix += '/';
  append_index(prefix, i);
  prefix += '/';
}

void io_pmap_class::pop_prefix()
{
  // A pop without a matching push does nothing.
  if (saved_prefixes.empty()) return;
  prefix.resize(saved_prefixes.back());
  saved_prefixes.pop_back();
}

void io_pmap_class::key_is(std::string_view name)
{
  key_.assign(prefix);
  key_.append(name);
}

void io_pmap_class::key_is(std::string_view name, std::string_view suffix)
{
  key_is(name);
  key_.append(suffix);
}

// A negative j or k is left out: 2, 5, -1 gives "/2,5". Pass k only together with j, since 2, -1,
// 5 would make the same key.
void io_pmap_class::key_is_element(std::string_view name, int i, int j, int k)
{
  // "/i,j,k" is made in one piece: arrays have many thousands of elements.
  // Each number takes at most int_digits characters.
  constexpr std::ptrdiff_t int_digits = 11;
  char tail[3 * (1 + int_digits)];
  char* at = tail;
  const auto put = [&at](char separator, int n) {
    *at++ = separator;
    at = std::to_chars(at, at + int_digits, n).ptr;
  };
  put('/', i);
  if (j >= 0) put(',', j);
  if (k >= 0) put(',', k);
  key_is(name, std::string_view(tail, static_cast<std::size_t>(at - tail)));
}

void io_pmap_class::key_is_format(const char* format, va_list args)
{
  // Most keys are plain names: they need no formatting pass.
  if (std::strchr(format, '%') == nullptr)
    key_is(format);
  else
    key_is(stl_vprintf(format, args));
}

// Open addressing with linear probing. A slot holds an entry's position plus one, so that 0 can
// mean empty. The slot count is a power of two, which lets a mask replace the division, and at
// least twice the entry count: 10 entries get 32 slots. At least half the slots therefore stay
// empty, and every probe run ends.
void io_pmap_class::build_index()
{
  index_layout_ = props.layout();
  const std::size_t n = props.size();
  std::size_t slots = 16;
  while (slots < 2 * n) slots *= 2;
  index_.assign(slots, 0);
  const std::size_t mask = slots - 1;
  const auto all = props.cbegin();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t at = std::hash<std::string_view>{}(all[static_cast<std::ptrdiff_t>(i)].first) & mask;
    while (index_[at] != 0) at = (at + 1) & mask;
    index_[at] = static_cast<std::uint32_t>(i + 1);
  }
}

// Looks up key_, which the caller must have built already. The index holds positions, not text, so
// a value replaced in place needs no rebuild. The result points into the map: use it before the
// next write.
const std::string* io_pmap_class::stored()
{
  if (props.layout() != index_layout_) build_index();
  const auto all = props.cbegin();
  const std::size_t mask = index_.size() - 1;
  for (std::size_t at = std::hash<std::string_view>{}(key_) & mask; index_[at] != 0; at = (at + 1) & mask) {
    const auto& entry = all[static_cast<std::ptrdiff_t>(index_[at] - 1)];
    if (entry.first == key_) return &entry.second;
  }
  return nullptr;
}

// Relies on the map being sorted: the first key not below "name/" either starts with it or no key
// does. The added slash keeps "wing2/x" from counting as under "wing". An empty name tests the
// current prefix itself, which already ends in a slash.
bool io_pmap_class::has_keys_under(std::string_view name)
{
  key_is(name);
  if (!name.empty()) key_ += '/';
  const auto at = props.lower_bound(key_);
  return at != props.cend() && at->first.starts_with(key_);
}

bool io_pmap_class::transfer(std::string& value)
{
  if (mode == IO_write) {
    props.insert_or_assign(key_, value);
    return true;
  }
  const std::string* text = stored();
  if (text == nullptr) return false;
  value = *text;
  return true;
}

bool io_pmap_class::transfer(float& value)
{
  if (mode == IO_write) {
    // text_ is a scratch string kept between calls, so that writing many numbers need not allocate
    // each time.
    text_.clear();
    append_float_text(text_, value);
    props.insert_or_assign(key_, text_);
    return true;
  }
  const std::string* text = stored();
  if (text == nullptr) return false;
  value = static_cast<float>(number_of(*text));
  return true;
}

bool io_pmap_class::transfer(int& value)
{
  if (mode == IO_write) {
    text_.clear();
    append_whole_text(text_, value);
    props.insert_or_assign(key_, text_);
    return true;
  }
  const std::string* text = stored();
  if (text == nullptr) return false;
  value = whole_of(*text);
  return true;
}

bool io_pmap_class::transfer(unsigned char& value)
{
  if (mode == IO_write) {
    text_.clear();
    append_whole_text(text_, static_cast<unsigned>(value));
    props.insert_or_assign(key_, text_);
    return true;
  }
  const std::string* text = stored();
  if (text == nullptr) return false;
  // Values outside 0 to 255 wrap: a stored 300 comes back as 44.
  value = static_cast<unsigned char>(whole_of(*text));
  return true;
}

// When reading, size includes the closing zero: with size 8, ten stored characters are cut to the
// first seven. A size of 0 or less copies nothing, yet the result still tells whether the key
// exists.
bool io_pmap_class::transfer(char* buffer, int size)
{
  // The buffer is never read or written beyond its size, ended or not.
  const size_t capacity = size > 0 ? static_cast<size_t>(size) : 0;
  if (mode == IO_write) {
    props.insert_or_assign(key_, std::string_view(buffer, strnlen(buffer, capacity)));
    return true;
  }
  const std::string* text = stored();
  if (text == nullptr) return false;
  if (capacity > 0) {
    const size_t n = std::min(text->size(), capacity - 1);
    std::memcpy(buffer, text->data(), n);
    buffer[n] = 0;
  }
  return true;
}

// The name is stored, not the number, so the list may be reordered without changing what stored
// text means. Text that matches no name leaves value alone and gives 0.
int io_pmap_class::enum_at(int& value, const char* const* names, int count)
{
  if (mode == IO_write) {
    // A value with no name has no text the reader could match: leave it out.
    if (value < 0 || value >= count) return 0;
    props.insert_or_assign(key_, names[value]);
    return 1;
  }
  const std::string* text = stored();
  if (text == nullptr) return 0;
  for (int i = 0; i < count; ++i) {
    if (*text == names[i]) {
      value = i;
      return 1;
    }
  }
  return 0;
}

// The caller starts and ends args, and must not read further arguments from it after this call.
bool io_pmap_class::io_any(std::string& value, const char* format, va_list args)
{
  key_is_format(format, args);
  return transfer(value);
}

// The key is a printf format, so a literal percent sign in it has to be doubled.
bool io_pmap_class::io_flt(float& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  key_is_format(format, args);
  va_end(args);
  return transfer(value);
}

bool io_pmap_class::io_int(int& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  key_is_format(format, args);
  va_end(args);
  return transfer(value);
}

bool io_pmap_class::io_byt(unsigned char& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  key_is_format(format, args);
  va_end(args);
  return transfer(value);
}

bool io_pmap_class::io_stl(std::string& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  key_is_format(format, args);
  va_end(args);
  return transfer(value);
}

bool io_pmap_class::io_cst(char* buffer, int size, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  key_is_format(format, args);
  va_end(args);
  return transfer(buffer, size);
}

// Here the key is taken as it stands, unlike in io_flt: a percent sign is an ordinary character.
bool io_pmap_class::io_obj(float& value, std::string_view key)
{
  key_is(key);
  return transfer(value);
}

// Stored as a decimal number, not as a character: 65 is written as "65", not "A".
bool io_pmap_class::io_obj(unsigned char& value, std::string_view key)
{
  key_is(key);
  return transfer(value);
}

bool io_pmap_class::io_obj(int& value, std::string_view key)
{
  key_is(key);
  return transfer(value);
}

bool io_pmap_class::io_obj(safe_string& value, std::string_view key)
{
  key_is(key);
  return transfer(value);
}

bool io_pmap_class::io_obj(std::string& value, std::string_view key)
{
  key_is(key);
  return transfer(value);
}
