/*
 * Unpacks zip archives by walking their entries in stored order and making a folder, a link or a
 * regular file of each. Files and links take the same path: the entry is read whole into memory
 * within a size limit, closed so that its CRC is compared, and only then put at the target. A
 * failed step notes its site through archive_fail and passes its code up, and the first failure
 * ends the walk. That site is one shared record, so a log line must use it before another failure
 * overwrites it. The logging code takes g_log_stream_lock itself, so callers must not hold it.
 */
#include "files/archive_zip.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "utl/c_file.h"
#include "files/archive_fail_site.h"
#include "files/archive_target.h"
#include "files/file_error.h"
#include "files/file_ops.h"
#include "shell/shell_globals.h"

namespace {

constexpr size_t entry_name_buffer = 256;
constexpr uLong unix_mode_shift = 16;
constexpr uLong permission_bits = 0777;
constexpr const char* mac_resource_prefix = "__MACOSX";
// An entry's buffer starts this large and then doubles as its data comes.
constexpr size_t first_read_piece = size_t{1} << 16;
// unzReadCurrentFile takes an unsigned count, so large entries come in pieces.
constexpr size_t largest_read_piece = size_t{1} << 30;


bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool is_symlink_entry(const unz_file_info64& info)
{
  // Unix archivers keep the file mode in the upper 16 bits: 0120777 masked with S_IFMT leaves
  // 0120000, a link. An entry without a Unix mode gives 0 and counts as a regular file.
  return ((info.external_fa >> unix_mode_shift) & S_IFMT) == S_IFLNK;
}

void log_entry_failure(const char* what, int err, const std::string& target)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << what << err << ". file = " << g_archive_fail_site.module << " line = " << g_archive_fail_site.line
      << ". inFile=" << target << "." << "\n";
}

// The entry's stored date as a calendar time in local time.
time_t entry_time(const unz_file_info64& info)
{
  std::tm t{};
  t.tm_sec = static_cast<int>(info.tmu_date.tm_sec);
  t.tm_min = static_cast<int>(info.tmu_date.tm_min);
  t.tm_hour = static_cast<int>(info.tmu_date.tm_hour);
  t.tm_mday = static_cast<int>(info.tmu_date.tm_mday);
  t.tm_mon = static_cast<int>(info.tmu_date.tm_mon);
  // The zip date holds the full year while tm counts from 1900, so 2024 becomes 124; months start
  // at 0 in both.
  t.tm_year = static_cast<int>(info.tmu_date.tm_year) - 1900;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

int write_file(const std::string& target, const std::vector<char>& bytes, const unz_file_info64& info)
{
  // fopen would follow a link standing at this path and write to what it points at, so the old
  // entry goes first.
  delete_file(target);
  const std::string full = full_path_of(target);
  c_file_ptr f(std::fopen(full.c_str(), "wb"));
  if (!f) return archive_fail(errno);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
    return archive_fail(std::ferror(f.get()) ? 1 : err_zip_write);
  // Buffered data may fail to reach the disk only at the close, so its result counts; release
  // keeps the pointer from closing the file a second time.
  if (std::fclose(f.release()) != 0) return archive_fail(1);
  if (info.external_fa == 0) return 0;
  // Archives made on systems without Unix modes keep nothing in the upper
  // half; giving such files no permissions at all would lock them away.
  const uLong mode = info.external_fa >> unix_mode_shift;
  if (mode != 0) chmod(full.c_str(), static_cast<mode_t>(mode & permission_bits));
  const timeval tv{entry_time(info), 0};
  const timeval times[2] = {tv, tv};
  // The times are set after the close, since a late flush would move the modification time again.
  if (utimes(full.c_str(), times) != 0) return archive_fail(-1);
  return 0;
}

int write_symlink(const std::string& target, const std::vector<char>& bytes)
{
  // symlink fails when the path already exists, so an old file or link is removed first.
  delete_file(target);
  const std::string full = full_path_of(target);
  const std::string text(bytes.begin(), bytes.end());
  if (symlink(text.c_str(), full.c_str()) != 0) return archive_fail(-1);
  return 0;
}

struct zip_closer {
  void operator()(void* z) const { unzClose(static_cast<unzFile>(z)); }
};

void log_open_failure(const std::string& path)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "OK I am about to report that I could not open a zip file for extraction!\n";
  xer << "That incoming file is " << path << "\n";
  xer << "In c-form, it is " << path.c_str() << "\n";
  xer << "The size is " << path.size() << "\n";
}

// Walks the entries; the caller logs a failure.
int unzip_entries(unzFile zip, const std::string& out_folder, std::string* first_name, int use_name,
                  size_t max_entry_size)
{
  const std::string folder_full = full_path_of(out_folder);
  // Saved now because the first entry's name overwrites the caller's string below.
  const std::string fixed_name = first_name ? *first_name : std::string();
  bool first = true;
  int err = unzGoToFirstFile(zip);
  while (err == UNZ_OK) {
    unz_file_info64 info{};
    char raw_name[entry_name_buffer] = {};
    // One byte less than the buffer is offered, so the zeroed last byte ends the name in any case;
    // a longer name is cut at 255 bytes.
    err = unzGetCurrentFileInfo64(zip, &info, raw_name, entry_name_buffer - 1, nullptr, 0, nullptr, 0);
    if (err != UNZ_OK) {
      std::lock_guard<std::mutex> lock(g_log_stream_lock);
      xer << "unzGetCurrentFileInfo err != UNZ_OK! err=" << err << "\n";
      return archive_fail(err);
    }
    const std::string name(raw_name);
    if (first && first_name) *first_name = name;
    first = false;

    // Resource forks are of no use here; escaping entries are never written.
    if (starts_with(name, mac_resource_prefix) || !archive_entry_stays_inside(folder_full, name)) {
      err = unzGoToNextFile(zip);
      continue;
    }
    int result = 0;
    if (!name.empty() && name.back() == '/') {
      const int made = make_folder(out_folder + name);
      result = show_make_dir_err(made) ? archive_fail(made) : 0;
    } else {
      // The parts are simply joined, so out_folder has to end in "/". With use_name each file
      // entry gets the same target, and a later one replaces an earlier.
      const std::string target = out_folder + ((use_name && first_name) ? fixed_name : name);
      if (is_symlink_entry(info)) {
        std::vector<char> text;
        // The text is read here only to check it; unzip_symlink opens the entry again and reads it
        // from the start. A refused text leaves result at 0, so the walk goes on without the link.
        result = unzip_read_current(zip, info, max_entry_size, text);
        if (result == 0 && archive_link_stays_inside(folder_full, name, std::string(text.begin(), text.end())))
          result = unzip_symlink(zip, target, info, max_entry_size);
      } else {
        result = unzip_file(zip, target, info, max_entry_size);
      }
      if (result != 0) {
        std::lock_guard<std::mutex> lock(g_log_stream_lock);
        xer << "UNZIP zip_to_file failed with err=" << result << "\n";
      }
    }
    if (result != 0) return result;
    err = unzGoToNextFile(zip);
  }
  if (err == UNZ_END_OF_LIST_OF_FILE) return 0;
  return archive_fail(err);
}

}  // namespace

int unzip_read_current(unzFile zip, const unz_file_info64& info, std::size_t max_size, std::vector<char>& bytes)
{
  bytes.clear();
  // A header can claim any size; it is held to the caller's limit before
  // the entry is even opened.
  const std::uint64_t claimed = info.uncompressed_size;
  // The cap of one below the largest size_t keeps claimed + 1 from wrapping to 0.
  if (claimed > std::min(max_size, std::numeric_limits<size_t>::max() - 1)) return archive_fail(err_zip_short_read);
  if (const int err = unzOpenCurrentFile(zip); err != UNZ_OK) return archive_fail(err);
  // The buffer follows the data that really comes, up to one byte past the
  // claim, which shows an entry longer than it said.
  const size_t stop = static_cast<size_t>(claimed) + 1;
  size_t got = 0;
  int n = 0;
  do {
    // After the first piece, a read asks for at most as much as has already come. For a claim of
    // 100000, stop is 100001: 65536 bytes are asked for, then 34465, of which 34464 come, then 1,
    // which brings 0 and ends the loop. An empty entry asks for 1 byte and gets 0.
    const size_t want = std::min({std::max(got, first_read_piece), stop - got, largest_read_piece});
    try {
      if (bytes.size() < got + want) bytes.resize(got + want);
    } catch (const std::exception&) {
      bytes.resize(got);
      unzCloseCurrentFile(zip);
      return archive_fail(ENOMEM);
    }
    n = unzReadCurrentFile(zip, bytes.data() + got, static_cast<unsigned>(want));
    if (n > 0) got += static_cast<size_t>(n);
  } while (n > 0 && got < stop);
  bytes.resize(got);
  if (n < 0 || got != claimed) {
    unzCloseCurrentFile(zip);
    return archive_fail(err_zip_short_read);
  }
  // Closing reports a CRC mismatch once all the data has been read, so an entry of the right
  // length can still fail here.
  if (const int err = unzCloseCurrentFile(zip); err != UNZ_OK) return archive_fail(err);
  return 0;
}

int unzip_file(unzFile zip, const std::string& target, const unz_file_info64& info, std::size_t max_size)
{
  std::vector<char> bytes;
  int err = unzip_read_current(zip, info, max_size, bytes);
  // Nothing at target is touched until the entry has been read whole and its CRC checked, so a bad
  // entry leaves an older file in place.
  if (err == 0) err = write_file(target, bytes, info);
  if (err != 0) log_entry_failure("Zip to file failed with error ", err, target);
  return err;
}

int unzip_symlink(unzFile zip, const std::string& target, const unz_file_info64& info, std::size_t max_size)
{
  std::vector<char> bytes;
  int err = unzip_read_current(zip, info, max_size, bytes);
  if (err == 0) err = write_symlink(target, bytes);
  if (err != 0) log_entry_failure("Zip to symlink failed with error ", err, target);
  return err;
}

int zip_to_file(const std::string& zip_path, const std::string& out_folder, std::string* first_name, int use_name,
                std::size_t max_entry_size)
{
  const std::string full = full_path_of(zip_path);
  int err = 0;
  {
    std::unique_ptr<void, zip_closer> zip(unzOpen64(full.c_str()));
    if (!zip) {
      log_open_failure(full);
      err = archive_fail(err_zip_open);
    } else {
      err = unzip_entries(zip.get(), out_folder, first_name, use_name, max_entry_size);
    }
  }
  if (err == 0) return 0;
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "Zip to file failed with error err = " << err << ". file = " << g_archive_fail_site.module
      << " line = " << g_archive_fail_site.line << ". zip_file=" << full << ", out_dir=" << out_folder << "."
      << "\n";
  return err;
}
