/*
 * Packs one file into a fresh archive as a single deflated entry. The source is mapped into
 * memory, its date and mode come from a separate stat, and the data is fed to minizip in pieces.
 * The entry is closed before the archive, as minizip requires. Failures in mapping, writing or
 * closing raise a t_crash alert, and the code after each check relies on that alert not returning.
 */
#include "files/archive_zip_write.h"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <mutex>

#include "files/archive_fail_site.h"
#include "files/file_ops.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

namespace {

constexpr uLong unix_mode_shift = 16;

// Closes an archive that a fatal alert left open (alerts throw in tests).
struct zip_writer_closer {
  void operator()(void* z) const { zipClose(static_cast<zipFile>(z), nullptr); }
};

zip_fileinfo entry_info_of(const std::string& source)
{
  zip_fileinfo zi{};
  struct stat st {};
  // A failed stat is not fatal: the entry then carries a zero date and mode.
  if (stat(full_path_of(source).c_str(), &st) != 0) return zi;
  std::tm t{};
  localtime_r(&st.st_mtime, &t);
  zi.tmz_date.tm_sec = static_cast<uInt>(t.tm_sec);
  zi.tmz_date.tm_min = static_cast<uInt>(t.tm_min);
  zi.tmz_date.tm_hour = static_cast<uInt>(t.tm_hour);
  zi.tmz_date.tm_mday = static_cast<uInt>(t.tm_mday);
  zi.tmz_date.tm_mon = static_cast<uInt>(t.tm_mon);
  zi.tmz_date.tm_year = static_cast<uInt>(t.tm_year + 1900);
  // The cast comes before the shift because a 16-bit mode_t would be promoted to a signed int and
  // could overflow; 0100644 becomes 0x81A40000.
  zi.external_fa = static_cast<uLong>(st.st_mode) << unix_mode_shift;
  return zi;
}

// A failed step of writing ends the program; line is the caller's.
void fatal_step(int line)
{
  archive_note_fail_site(__FILE__, line);
  MACIBM_alert(0, "err.", "", "", "", t_crash);
}

}  // namespace

int file_to_zip(const std::string& source, const std::string& zip_path)
{
  const size_t slash = source.rfind('/');
  const std::string entry_name = slash == std::string::npos ? source : source.substr(slash + 1);

  xmap_class src(source);
  if (src.begin == nullptr || src.end <= src.begin) MACIBM_alert(0, "!srcFile.exists()", "", "", "", t_crash);
  const size_t size = static_cast<size_t>(src.end - src.begin);

  std::unique_ptr<void, zip_writer_closer> archive(zipOpen64(zip_path.c_str(), APPEND_STATUS_CREATE));
  if (!archive) MACIBM_alert(0, "archive == NULL", "", "", "", t_crash);

  const zip_fileinfo zi = entry_info_of(source);
  // The classic size field has 32 bits and its value 0xffffffff marks a Zip64 size, so Zip64
  // starts at that size.
  const int large = size >= 0xffffffffu ? 1 : 0;
  if (zipOpenNewFileInZip64(archive.get(), entry_name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION, large) != ZIP_OK)
    fatal_step(__LINE__);
  // zipWriteInFileInZip takes an unsigned count, so huge files go in pieces.
  constexpr size_t piece = 1u << 30;
  // A file of 2.5 GiB goes in pieces of 1, 1 and 0.5 GiB.
  for (size_t done = 0; done < size; done += piece) {
    const size_t n = std::min(piece, size - done);
    if (zipWriteInFileInZip(archive.get(), src.begin + done, static_cast<unsigned>(n)) != ZIP_OK) fatal_step(__LINE__);
  }
  if (zipCloseFileInZip(archive.get()) != ZIP_OK) fatal_step(__LINE__);
  // The central directory is written during this close, so its result counts as much as a write's;
  // release keeps the closer from closing the archive again.
  if (const int err = zipClose(archive.release(), nullptr); err != ZIP_OK) {
    archive_note_fail_site(__FILE__, __LINE__);
    {
      std::lock_guard<std::mutex> lock(g_log_stream_lock);
      xer << "file_to_zip failed with error " << err << ".\nfile = " << g_archive_fail_site.module
          << " line = " << g_archive_fail_site.line << "\n";
    }
    MACIBM_alert(0, "err.", "", "", "", t_crash);
  }
  return 0;
}
