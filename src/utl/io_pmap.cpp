#include "utl/io_pmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "utl/c_locale.h"
#include "utl/stl_printf.h"

namespace {

// Whole numbers keep one decimal; others keep nine, enough to read the
// same float back.
std::string float_text(float v)
{
  return v == std::roundf(v) ? stl_printf("%.1f", static_cast<double>(v)) : stl_printf("%.9f", static_cast<double>(v));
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

bool io_pmap_class::transfer(std::string& value, const std::string& key)
{
  if (mode == IO_write) {
    props[key] = value;
    return true;
  }
  const auto found = props.find(key);
  if (found == props.end()) return false;
  value = found->second;
  return true;
}

std::string io_pmap_class::full_key(const char* format, va_list args) const
{
  return prefix + stl_vprintf(format, args);
}

bool io_pmap_class::io_any(std::string& value, const char* format, va_list args)
{
  return transfer(value, full_key(format, args));
}

bool io_pmap_class::flt_at(float& value, const std::string& key)
{
  std::string text = mode == IO_write ? float_text(value) : std::string();
  if (!transfer(text, key)) return false;
  if (mode != IO_write) value = static_cast<float>(utl_atof(text.c_str()));
  return true;
}

bool io_pmap_class::int_at(int& value, const std::string& key)
{
  std::string text = mode == IO_write ? stl_printf("%d", value) : std::string();
  if (!transfer(text, key)) return false;
  if (mode != IO_write) value = utl_atoi(text.c_str());
  return true;
}

bool io_pmap_class::byt_at(unsigned char& value, const std::string& key)
{
  std::string text = mode == IO_write ? stl_printf("%d", value) : std::string();
  if (!transfer(text, key)) return false;
  if (mode != IO_write) value = static_cast<unsigned char>(utl_atoi(text.c_str()));
  return true;
}

bool io_pmap_class::cst_at(char* buffer, int size, const std::string& key)
{
  // The buffer is never read or written beyond its size, ended or not.
  const size_t capacity = size > 0 ? static_cast<size_t>(size) : 0;
  std::string text = mode == IO_write ? std::string(buffer, strnlen(buffer, capacity)) : std::string();
  if (!transfer(text, key)) return false;
  if (mode != IO_write && capacity > 0) {
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  }
  return true;
}

bool io_pmap_class::io_flt(float& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = full_key(format, args);
  va_end(args);
  return flt_at(value, key);
}

bool io_pmap_class::io_int(int& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = full_key(format, args);
  va_end(args);
  return int_at(value, key);
}

bool io_pmap_class::io_byt(unsigned char& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = full_key(format, args);
  va_end(args);
  return byt_at(value, key);
}

bool io_pmap_class::io_stl(std::string& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = full_key(format, args);
  va_end(args);
  return transfer(value, key);
}

bool io_pmap_class::io_cst(char* buffer, int size, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = full_key(format, args);
  va_end(args);
  return cst_at(buffer, size, key);
}

bool io_pmap_class::io_obj(float& value, const std::string& key) { return flt_at(value, prefix + key); }
bool io_pmap_class::io_obj(unsigned char& value, const std::string& key) { return byt_at(value, prefix + key); }
bool io_pmap_class::io_obj(int& value, const std::string& key) { return int_at(value, prefix + key); }
bool io_pmap_class::io_obj(safe_string& value, const std::string& key) { return transfer(value.str(), prefix + key); }
bool io_pmap_class::io_obj(std::string& value, const std::string& key) { return transfer(value, prefix + key); }
