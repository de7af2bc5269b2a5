/*
 * Moves one value between a caller's variable and a bare property map, under a key formatted from
 * printf arguments. Numbers travel as text: they are formatted before bare_transfer when writing
 * and parsed after it when reading. Nothing is kept between calls except what the map holds.
 */
#include "utl/c_locale.h"
#include "utl/io_pmap.h"
#include "utl/stl_printf.h"

namespace {

constexpr int bare_read = 0;
constexpr int bare_write = 1;

// On a read miss value is left untouched, so the caller's default survives.
bool bare_transfer(io_pmap_map& map, int mode, std::string& value, const std::string& key)
{
  if (mode != bare_read) {
    map.insert_or_assign(key, value);
    return true;
  }
  const auto found = map.find(key);
  if (found == map.end()) return false;
  value = found->second;
  return true;
}

}  // namespace

bool io_pmap_any(io_pmap_map& map, int mode, std::string& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = stl_vprintf(format, args);
  va_end(args);
  return bare_transfer(map, mode, value, key);
}

bool io_pmap_stl(io_pmap_map& map, int mode, std::string& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = stl_vprintf(format, args);
  va_end(args);
  return bare_transfer(map, mode, value, key);
}

bool io_pmap_flt(io_pmap_map& map, int mode, float& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = stl_vprintf(format, args);
  va_end(args);
  // Six decimals are kept: 1.5 is stored as "1.500000", while 0.0000001 becomes "0.000000" and
  // reads back as 0.
  std::string text = mode == bare_write ? stl_printf("%f", static_cast<double>(value)) : std::string();
  const bool found = bare_transfer(map, mode, text, key);
  if (found && mode == bare_read) value = static_cast<float>(utl_atof(text.c_str()));
  return found;
}

bool io_pmap_dob(io_pmap_map& map, int mode, float& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = stl_vprintf(format, args);
  va_end(args);
  // For printf "%lf" means the same as "%f", so this text matches that of io_pmap_flt.
  std::string text = mode == bare_write ? stl_printf("%lf", static_cast<double>(value)) : std::string();
  const bool found = bare_transfer(map, mode, text, key);
  if (found && mode == bare_read) value = static_cast<float>(utl_atof(text.c_str()));
  return found;
}

bool io_pmap_int(io_pmap_map& map, int mode, int& value, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = stl_vprintf(format, args);
  va_end(args);
  std::string text = mode == bare_write ? stl_printf("%d", value) : std::string();
  const bool found = bare_transfer(map, mode, text, key);
  // Parsing waits for found, since after a miss text is still empty and would replace the caller's
  // value.
  if (found && mode == bare_read) value = utl_atoi(text.c_str());
  return found;
}
