#include "utl/xmap.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "files/paths.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/resources.h"
#include "utl/txt_scan.h"

namespace {

// A whole line to the shared log, never interleaved with another thread's.
template <typename... Parts>
void log_line(const Parts&... parts)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  (xer << ... << parts) << "\n";
}

// Install-relative paths must not smuggle in the install folder itself:
// that means a caller skipped its conversion. A backslash may come from a
// file or a peer (an old path written with another system's separator): it
// is read as a file that is not there, so the caller gives its own error.
// Colons are ordinary characters in names here.
bool check_relative_path(const std::string& path)
{
  if (xmap_holds_install_folder(path))
    MACIBM_alert(0, "retry: We are getting a file string that is not Velmora relative!",
                 "This is illegal! All paths must be Velmora relative!", "The path in question is:", path,
                 t_crash);
  if (path.find('\\') == std::string::npos) return true;
  log_line("A file path with a '\\' in it is read as missing: ", path);
  return false;
}

}  // namespace

bool xmap_holds_install_folder(const std::string& path)
{
  return !app_path.empty() && path.find(app_path) != std::string::npos;
}

xmap_class::xmap_class(const std::string& p, int offset, int length)
{
  if (!p.empty()) retry(p, offset, length);
}

xmap_class::~xmap_class() { close(); }

const char* xmap_class::retry(const std::string& p, int offset, int length)
{
  const long long misalign = granularity > 0 && offset > 0 ? offset % granularity : 0;
  long long wanted = length != 0 ? length + misalign : 0;
  path = p;

  std::string name = p;
  const bool resource = UTL_path_is_resource(name);
  if (!resource && !is_path_full(name) && !check_relative_path(name)) {
    close();
    return nullptr;
  }

  close();

  if (resource) {
    int size = 0;
    const char* memory = UTL_resource_get_memory(name, &size);
    // Nothing is linked into these programs: an unknown resource reads like
    // a missing file rather than as memory of an unknown size.
    if (memory == nullptr) return nullptr;
    begin = cur = memory;
    end = memory + size;
    is_resource = 1;
    return begin;
  }

  std::string full = name;
  set_path_to_full(full);
  fd = open(full.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;

  const long long start = static_cast<long long>(offset) - misalign;
  struct stat st {};
  const long long file_size = fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
  const long long remaining = file_size - start;
  if (wanted == 0) wanted = remaining;
  if (wanted < 1 || offset < 0 || offset >= file_size) {
    log_line("Warning: remaining file space is ", std::min(wanted, remaining), " and offset is ", start,
             " for file ", full);
    return nullptr;
  }
  // Never map past the end of the file: touching such pages kills the
  // process, so a stretch is cut to what the file holds.
  wanted = std::min(wanted, remaining);

  void* block = mmap(nullptr, static_cast<size_t>(wanted), PROT_READ, MAP_PRIVATE, fd, static_cast<off_t>(start));
  if (block == MAP_FAILED) {
    const int err = errno;
    log_line("Mem file error.  Err=", err, ", file=", full);
    if (err == ENOMEM) {
      char errno_text[64];
      std::snprintf(errno_text, sizeof errno_text, "errno=%f", static_cast<double>(err));
      MACIBM_alert(0, "Xmapped out of memory", "c_path=", full, errno_text, t_crash);
    }
    return nullptr;
  }
  if (block == nullptr) {
    MACIBM_alert(0, "Xmapped file ran out of memory", "", "", "", t_crash);
    return nullptr;
  }
  begin = static_cast<const char*>(block);
  end = begin + wanted;
  cur = begin + misalign;
  return begin;
}

void xmap_class::close()
{
  if (!is_resource) {
    if (begin != nullptr) munmap(const_cast<char*>(begin), static_cast<size_t>(end - begin));
    if (fd >= 0) ::close(fd);
  }
  begin = cur = end = nullptr;
  fd = -1;
  is_resource = 0;
}

void xmap_class::read_n_rev(void* dst, long n)
{
  if (n < 0 || (n > 0 && (cur == nullptr || end - cur < n))) {
    MACIBM_alert(0, "Invalid read_n_rev read!", "", "", "", t_crash);
    return;
  }
  if (n == 0) return;
  auto* out = static_cast<unsigned char*>(dst);
  std::memcpy(out, cur, static_cast<size_t>(n));
  cur += n;
  if (swap == 1)
    for (long i = 0; i + 4 <= n; i += 4) {
      std::swap(out[i], out[i + 3]);
      std::swap(out[i + 1], out[i + 2]);
    }
}

int xmap_class::TXT_line_num() const
{
  if (begin == nullptr) return 1;
  const char* stop = std::min(std::max(cur, begin), end);
  const auto lf = std::count(begin, stop, '\n');
  const auto cr = std::count(begin, stop, '\r');
  return 1 + static_cast<int>(std::max(lf, cr));
}

void xmap_class::TXT_xer_line() const
{
  const char* at = begin == nullptr ? nullptr : std::min(std::max(cur, begin), end);
  const char* first = at;
  while (first > begin && !txt_is_line_end(first[-1])) --first;
  const char* last = at;
  while (last < end && !txt_is_line_end(*last)) ++last;
  const int line = TXT_line_num();
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << path << ":" << line << "\n";
  xer.write(first, last - first);
  xer << "\n";
  xer.flush();
}

void xmap_class::skip_blanks()
{
  while (cur < end && txt_is_blank(*cur)) ++cur;
}

void xmap_class::skip_blank_lines()
{
  while (cur < end && (txt_is_blank(*cur) || txt_is_eoln(*cur))) ++cur;
}

void xmap_class::skip_to_line_end()
{
  while (cur < end && !txt_is_eoln(*cur)) ++cur;
}
