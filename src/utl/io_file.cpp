/*
 * Moves single fields between variables and a file, through the output stream when mode is write
 * and through the scanner otherwise. xmap_io_open sets the mode that the field calls and
 * xmap_io_close depend on, so it comes first. Fields carry no names, so the order of the calls is
 * the file's layout.
 */
#include "utl/io_file.h"

#include <cstdint>

#include "files/file_ops_output.h"

namespace {
constexpr int io_mode_read = 0;
constexpr int io_mode_write = 1;
constexpr long bin_field_bytes = 4;
}  // namespace

int io_file::xmap_io_open(int m, const std::string& path, int type, const int* versions)
{
  // Recorded before anything can fail, so that a close after a failed open still reaches the right
  // side.
  mode = m;
  if (mode == io_mode_write) {
    // Without a version list the header gets version 0.
    const int version = versions != nullptr ? versions[0] : 0;
    return ouf_open(stream, path, type, version, no_copyright_string) ? 1 : 0;
  }
  if (mode == io_mode_read) {
    if (xmap.retry(path, 0, 0) == nullptr) return 0;
    return xmap.check_file(type, versions, nullptr, nullptr) != 0 ? 1 : 0;
  }
  return 0;
}

void io_file::xmap_io_close()
{
  if (mode == io_mode_write)
    stream.close();
  else if (mode == io_mode_read)
    xmap.close();
}

void io_file::TXT_int_io(int* value)
{
  if (mode == io_mode_write)
    stream << *value << ' ';
  else
    *value = xmap.TXT_int_scan();
}

void io_file::TXT_flt_io(float* value)
{
  if (mode == io_mode_write)
    stream << static_cast<double>(*value) << ' ';
  else
    *value = xmap.TXT_flt_scan();
}

void io_file::BIN_int_io(int* value)
{
  if (mode == io_mode_write) {
    // Unsigned, so that the shifts are well defined for negative values too: 258 becomes the bytes
    // 2, 1, 0, 0.
    const auto v = static_cast<uint32_t>(*value);
    const char bytes[bin_field_bytes] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                                         static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    stream.write(bytes, bin_field_bytes);
    return;
  }
  if (xmap.at_end()) {
    *value = 0;
    return;
  }
  if (xmap.end - xmap.cur < bin_field_bytes) {
    // Never read past the data; a torn last field counts as nothing.
    *value = 0;
    xmap.cur = xmap.end;
    return;
  }
  const auto* b = reinterpret_cast<const unsigned char*>(xmap.cur);
  // With swap at 1 the first byte is the highest, so 0, 0, 1, 2 reads as 258.
  uint32_t v = xmap.swap == 1 ? (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3]
                              : (uint32_t{b[3]} << 24) | (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | b[0];
  *value = static_cast<int>(v);
  xmap.cur += bin_field_bytes;
}
