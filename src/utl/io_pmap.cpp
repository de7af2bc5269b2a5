#include "utl/io_pmap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "utl/c_locale.h"
#include "utl/stl_printf.h"

namespace {

// Whole numbers keep one decimal; others keep nine, enough to read the
// same float back.
std::string float_text(float v)
{
  // The same text as "%.1f" or "%.9f" in the C locale, without a format pass.
  char text[64];
  const int decimals = v == std::roundf(v) ? 1 : 9;
  const auto done = std::to_chars(text, text + sizeof text, static_cast<double>(v), std::chars_format::fixed, decimals);
  if (done.ec == std::errc()) return std::string(text, done.ptr);
  return stl_printf(decimals == 1 ? "%.1f" : "%.9f", static_cast<double>(v));
}

}  // namespace

void io_pmap_class::push_prefix(const std::string& part)
{
  saved_prefixes.push_back(prefix);
  prefix += part + "/";
}

void io_pmap_class::pop_prefix()
{
  if (saved_prefixes.empty()) return;
  prefix = saved_prefixes.back();
  saved_prefixes.pop_back();
}

bool io_pmap_class::transfer(std::string& value, std::string key)
{
  if (mode == IO_write) {
    props.insert_or_assign(std::move(key), value);
    return true;
  }
  const auto found = props.find(key);
  if (found == props.end()) return false;
  value = found->second;
  return true;
}

std::string io_pmap_class::full_key(const char* format, va_list args) const
{
  // Most keys are plain names: they need no formatting pass.
  if (std::strchr(format, '%') == nullptr) return prefix + format;
  return prefix + stl_vprintf(format, args);
}

bool io_pmap_class::has_keys_under(const std::string& key_prefix) const
{
  const auto at = props.lower_bound(key_prefix);
  return at != props.end() && at->first.starts_with(key_prefix);
}

bool io_pmap_class::io_any(std::string& value, const char* format, va_list args)
{
  return transfer(value, full_key(format, args));
}

bool io_pmap_class::flt_at(float& value, std::string key)
{
  std::string text = mode == IO_write ? float_text(value) : std::string();
  if (!transfer(text, std::move(key))) return false;
  if (mode != IO_write) value = static_cast<float>(utl_atof(text.c_str()));
  return true;
}

bool io_pmap_class::int_at(int& value, std::string key)
{
  std::string text = mode == IO_write ? std::to_string(value) : std::string();
  if (!transfer(text, std::move(key))) return false;
  if (mode != IO_write) value = utl_atoi(text.c_str());
  return true;
}

bool io_pmap_class::byt_at(unsigned char& value, std::string key)
{
  std::string text = mode == IO_write ? std::to_string(value) : std::string();
  if (!transfer(text, std::move(key))) return false;
  if (mode != IO_write) value = static_cast<unsigned char>(utl_atoi(text.c_str()));
  return true;
}

bool io_pmap_class::cst_at(char* buffer, int size, std::string key)
{
  // The buffer is never read or written beyond its size, ended or not.
  const size_t capacity = size > 0 ? static_cast<size_t>(size) : 0;
  std::string text = mode == IO_write ? std::string(buffer, strnlen(buffer, capacity)) : std::string();
  if (!transfer(text, std::move(key))) return false;
  if (mode != IO_write && capacity > 0) {
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  }
  return true;
}

int io_pmap_class::enum_at(int& value, const char* const* names, int count, std::string key)
{
  if (mode == IO_write) {
    // A value with no name has no text the reader could match: leave it out.
    if (value < 0 || value >= count) return 0;
    std::string text = names[value];
    transfer(text, std::move(key));
    return 1;
  }
  std::string text;
  if (!transfer(text, std::move(key))) return 0;
  for (int i = 0; i < count; ++i) {
    if (text == names[i]) {
      value = i;
      return 1;
    }
  }
  return 0;
}

bool io_pmap_class::io_flt(float& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string key = full_key(format, args);
  va_end(args);
  return flt_at(value, std::move(key));
}

bool io_pmap_class::io_int(int& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string key = full_key(format, args);
  va_end(args);
  return int_at(value, std::move(key));
}

bool io_pmap_class::io_byt(unsigned char& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string key = full_key(format, args);
  va_end(args);
  return byt_at(value, std::move(key));
}

bool io_pmap_class::io_stl(std::string& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string key = full_key(format, args);
  va_end(args);
  return transfer(value, std::move(key));
}

bool io_pmap_class::io_cst(char* buffer, int size, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string key = full_key(format, args);
  va_end(args);
  return cst_at(buffer, size, std::move(key));
}

bool io_pmap_class::io_obj(float& value, const std::string& key) { return flt_at(value, prefix + key); }
bool io_pmap_class::io_obj(unsigned char& value, const std::string& key) { return byt_at(value, prefix + key); }
bool io_pmap_class::io_obj(int& value, const std::string& key) { return int_at(value, prefix + key); }
bool io_pmap_class::io_obj(safe_string& value, const std::string& key) { return transfer(value.str(), prefix + key); }
bool io_pmap_class::io_obj(std::string& value, const std::string& key) { return transfer(value, prefix + key); }
