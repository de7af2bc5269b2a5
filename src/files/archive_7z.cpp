#include "files/archive_7z.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "files/archive_7z_header.h"
#include "files/archive_fail_site.h"
#include "files/archive_target.h"
#include "files/file_error.h"
#include "files/file_ops.h"
#include "shell/shell_globals.h"
#include "utl/c_file.h"

namespace {

constexpr size_t read_chunk = 65536;
// An entry's buffer starts this large and then doubles as its data comes.
constexpr size_t first_read_chunk = 1 << 20;

// The open archive file as the decoder sees it.
struct sz_file_stream {
  FILE* file = nullptr;
  std::vector<char> buffer = std::vector<char>(read_chunk);
};

// Hands the decoder the next bytes; the end of the file or a read error
// shows only as a short (or zero) count.
la_ssize_t SzFileReadImp(struct archive*, void* client, const void** out)
{
  auto* s = static_cast<sz_file_stream*>(client);
  *out = s->buffer.data();
  return static_cast<la_ssize_t>(std::fread(s->buffer.data(), 1, s->buffer.size(), s->file));
}

la_int64_t SzFileSeekImp(struct archive*, void* client, la_int64_t offset, int whence)
{
  auto* s = static_cast<sz_file_stream*>(client);
  if (fseeko(s->file, static_cast<off_t>(offset), whence) != 0) return ARCHIVE_FATAL;
  return static_cast<la_int64_t>(ftello(s->file));
}

la_int64_t SzFileSkipImp(struct archive* a, void* client, la_int64_t request)
{
  auto* s = static_cast<sz_file_stream*>(client);
  const off_t here = ftello(s->file);
  if (here < 0 || SzFileSeekImp(a, client, request, SEEK_CUR) < 0) return 0;
  return static_cast<la_int64_t>(ftello(s->file) - here);
}

struct archive_closer {
  void operator()(struct archive* a) const { archive_read_free(a); }
};
using archive_ptr = std::unique_ptr<struct archive, archive_closer>;

// An archive reader on an open file; null when the file is no 7z archive.
archive_ptr open_7z(sz_file_stream& stream)
{
  archive_ptr a(archive_read_new());
  if (!a) return nullptr;
  archive_read_support_format_7zip(a.get());
  archive_read_set_read_callback(a.get(), SzFileReadImp);
  archive_read_set_seek_callback(a.get(), SzFileSeekImp);
  archive_read_set_skip_callback(a.get(), SzFileSkipImp);
  archive_read_set_callback_data(a.get(), &stream);
  if (archive_read_open1(a.get()) != ARCHIVE_OK) return nullptr;
  return a;
}

// A 7z archive file open for reading, with the stream its callbacks use.
struct opened_7z {
  sz_file_stream stream;
  c_file_ptr file;
  archive_ptr archive;

  // 0, the system error of the open, or 20001 when it is no 7z archive.
  int open(const std::string& path)
  {
    file.reset(std::fopen(full_path_of(path).c_str(), "rb"));
    if (!file) return archive_fail(errno);
    // libarchive sizes its tables from the header's counts before it
    // reads the records; a forged header is turned away first.
    std::string why;
    if (!p7z_header_fits(file.get(), &why)) {
      xer_write("7z archive " + path + " refused: " + why + "\n");
      return archive_fail(err_zip_open);
    }
    std::rewind(file.get());
    stream.file = file.get();
    archive = open_7z(stream);
    if (!archive) return archive_fail(err_zip_open);
    return 0;
  }
};

// The next entry: ARCHIVE_OK, ARCHIVE_EOF, or 20001 for a damaged list.
int next_entry(struct archive* a, struct archive_entry** entry)
{
  const int r = archive_read_next_header(a, entry);
  if (r == ARCHIVE_OK || r == ARCHIVE_WARN) return ARCHIVE_OK;
  if (r == ARCHIVE_EOF) return ARCHIVE_EOF;
  return archive_fail(err_zip_open);
}

// Reads the current entry's data into a buffer from malloc; 0, ENOMEM or
// 20002 when the data ends early, goes on past the entry's stated size or
// past max_size, or cannot be decoded. A stated size above max_size is
// refused before anything is read; below it, the buffer still grows only
// with the data that really comes, so a forged header buys nothing.
int read_entry(struct archive* a, struct archive_entry* entry, char** out, size_t* out_size, size_t max_size)
{
  const bool size_known = archive_entry_size_is_set(entry) != 0;
  const la_int64_t stated = archive_entry_size(entry);
  if (size_known && stated < 0) return archive_fail(err_zip_short_read);
  if (size_known && static_cast<unsigned long long>(stated) > max_size) return archive_fail(err_zip_short_read);
  const size_t limit = size_known ? static_cast<size_t>(stated) : max_size;
  size_t capacity = std::min(first_read_chunk, limit);
  char* buf = static_cast<char*>(std::malloc(capacity ? capacity : 1));
  if (!buf) return archive_fail(ENOMEM);
  size_t got = 0;
  for (;;) {
    if (got == capacity) {
      if (capacity == limit) {
        // One more byte than the limit allows means the entry is too long.
        char probe;
        if (archive_read_data(a, &probe, 1) != 0) {
          std::free(buf);
          return archive_fail(err_zip_short_read);
        }
        break;
      }
      const size_t grown = capacity > limit / 2 ? limit : capacity * 2;
      char* bigger = static_cast<char*>(std::realloc(buf, grown));
      if (!bigger) {
        std::free(buf);
        return archive_fail(ENOMEM);
      }
      buf = bigger;
      capacity = grown;
    }
    const la_ssize_t n = archive_read_data(a, buf + got, capacity - got);
    if (n < 0) {
      std::free(buf);
      return archive_fail(err_zip_short_read);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (size_known && got != limit) {
    std::free(buf);
    return archive_fail(err_zip_short_read);
  }
  *out = buf;
  *out_size = got;
  return 0;
}

int write_whole_file(const std::string& target, const char* bytes, size_t size)
{
  c_file_ptr f(std::fopen(target.c_str(), "w+b"));
  if (!f) return archive_fail(errno);
  if (size > 0 && std::fwrite(bytes, 1, size, f.get()) != size) return archive_fail(err_zip_write);
  if (std::fclose(f.release()) != 0) return archive_fail(err_zip_write);
  return 0;
}

}  // namespace

int p7z_to_mem(const std::string& path, char** begin, char** end, std::size_t max_size)
{
  *begin = nullptr;
  *end = nullptr;
  opened_7z opened;
  if (const int err = opened.open(path)) return err;
  struct archive* a = opened.archive.get();

  struct archive_entry* entry = nullptr;
  if (const int r = next_entry(a, &entry); r != ARCHIVE_OK)
    return r == ARCHIVE_EOF ? archive_fail(err_zip_open) : r;
  char* buf = nullptr;
  size_t size = 0;
  if (const int err = read_entry(a, entry, &buf, &size, max_size)) return err;
  // Only an archive of exactly one entry is a valid tile.
  if (next_entry(a, &entry) != ARCHIVE_EOF) {
    std::free(buf);
    return archive_fail(err_zip_open);
  }
  *begin = buf;
  *end = buf + size;
  return 0;
}

int p7z_to_file(const std::string& path, const std::string& out_folder, std::string* name, int use_name,
                std::size_t max_entry_size)
{
  const std::string folder = full_path_of(out_folder);
  opened_7z opened;
  if (const int err = opened.open(path)) return err;
  struct archive* a = opened.archive.get();

  const bool fixed = use_name && name;
  const std::string fixed_name = fixed ? *name : std::string();
  for (;;) {
    struct archive_entry* entry = nullptr;
    const int r = next_entry(a, &entry);
    if (r == ARCHIVE_EOF) return 0;
    if (r != ARCHIVE_OK) return r;
    // Folders are never created here; links and devices are not unpacked.
    if (archive_entry_filetype(entry) != AE_IFREG) continue;
    const char* entry_name = archive_entry_pathname(entry);
    if (!fixed && (!entry_name || !archive_entry_stays_inside(folder, entry_name))) continue;

    const std::string target = folder + (fixed ? fixed_name : std::string(entry_name));
    if (name) *name = target;
    char* buf = nullptr;
    size_t size = 0;
    if (const int err = read_entry(a, entry, &buf, &size, max_entry_size)) return err;
    const int err = write_whole_file(target, buf, size);
    std::free(buf);
    if (err) return err;
  }
}
