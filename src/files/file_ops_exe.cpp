/*
 * Sets one flag in a Windows executable's header, in place, without changing the file's length.
 * The path is opened for reading and writing, and patch_header follows the offset in the DOS
 * header to the PE header, checking both signatures before anything is written. The first failure
 * ends the work and becomes the result.
 */
#include "files/file_ops_exe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "files/file_error.h"
#include "files/file_ops.h"

namespace {

constexpr size_t dos_header_size = 64;
constexpr size_t pe_offset_field = 60;  // where the DOS header keeps the PE header's offset
constexpr size_t pe_header_size = 24;   // "PE\0\0" and the 20-byte file header
// Four signature bytes plus 18 bytes into the file header.
constexpr size_t characteristics_field = 22;
constexpr uint16_t large_address_aware = 0x20;

uint32_t get_le32(const unsigned char* p)
{
  // The bytes 80 01 00 00 (hexadecimal) give 0x180, whatever the host's byte order.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads exactly n bytes at the file's position: 0, the error number, or 5
// (input/output error) when the file ends first.
int read_exact(int fd, unsigned char* buf, size_t n)
{
  while (n > 0) {
    const ssize_t r = read(fd, buf, n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return errno;
    if (r == 0) return EIO;
    buf += r;
    n -= static_cast<size_t>(r);
  }
  return 0;
}

int write_exact(int fd, const unsigned char* buf, size_t n)
{
  const ssize_t w = write(fd, buf, n);
  if (w < 0) return errno;
  return static_cast<size_t>(w) == n ? 0 : EIO;
}

int patch_header(int fd)
{
  unsigned char dos[dos_header_size];
  if (const int err = read_exact(fd, dos, sizeof dos)) return err;
  if (dos[0] != 'M' || dos[1] != 'Z') return err_exe_not_mz;

  const off_t pe_at = static_cast<off_t>(get_le32(dos + pe_offset_field));
  unsigned char pe[pe_header_size];
  if (lseek(fd, pe_at, SEEK_SET) < 0) return errno;
  if (const int err = read_exact(fd, pe, sizeof pe)) return err;
  if (pe[0] != 'P' || pe[1] != 'E' || pe[2] != 0 || pe[3] != 0) return err_exe_not_pe;

  // The field is little-endian and the flag lies in its low byte, so one byte changes; setting it
  // again has no effect.
  pe[characteristics_field] |= large_address_aware;
  // Reading moved the position 24 bytes on; without this seek the write would land after the
  // header.
  if (lseek(fd, pe_at, SEEK_SET) < 0) return errno;
  return write_exact(fd, pe, sizeof pe);
}

}  // namespace

int make_file_large_address_aware(const std::string& path)
{
  const std::string full = full_path_of(path);
  const int fd = open(full.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = patch_header(fd);
  // A failed close counts only if patching succeeded, so an earlier error is not masked.
  if (close(fd) != 0 && result == 0) return errno;
  return result;
}
