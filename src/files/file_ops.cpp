/*
 * Wraps POSIX file calls so that callers can pass install-relative paths and get error numbers
 * back. Each operation first runs its path through full_path_of, then makes the system call and
 * returns errno at once, before another call can change it. Copying is the one operation with
 * several stages: it checks the source against the destination, truncates the destination, then
 * streams the bytes through a fixed buffer.
 */
#include "files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/paths.h"

namespace {

constexpr mode_t new_folder_mode = 0755;
constexpr size_t copy_chunk = 65536;

std::string without_trailing_slash(std::string path)
{
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

// Closes the descriptor when the copy is done, whatever path it took.
class fd_guard {
 public:
  explicit fd_guard(int fd) : fd_(fd) {}
  ~fd_guard()
  {
    if (fd_ >= 0) close(fd_);
  }
  // A copied guard would close the same descriptor twice, and the second close could hit a
  // descriptor opened since.
  fd_guard(const fd_guard&) = delete;
  fd_guard& operator=(const fd_guard&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Writes all of buf, going on after short writes; 0 or the error number.
int write_all(int fd, const char* buf, size_t n)
{
  while (n > 0) {
    const ssize_t w = write(fd, buf, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // No progress and no error would otherwise loop for ever, so it is reported as an input/output
    // error.
    if (w == 0) return EIO;
    buf += w;
    n -= static_cast<size_t>(w);
  }
  return 0;
}

int copy_bytes(int from, int to)
{
  std::string buf(copy_chunk, '\0');
  for (;;) {
    const ssize_t r = read(from, buf.data(), buf.size());
    if (r < 0) {
      // A signal that arrives before any byte is read is no failure; the read is simply repeated.
      if (errno == EINTR) continue;
      return errno;
    }
    if (r == 0) return 0;
    if (const int err = write_all(to, buf.data(), static_cast<size_t>(r))) return err;
  }
}

}  // namespace

std::string full_path_of(std::string path)
{
  set_path_to_full(path);
  return path;
}

std::string path_folder_part(const std::string& path)
{
  size_t end = path.size();
  // For "a/b/c/" end drops from 6 to 5, the search starts at index 4 and finds the slash at 3,
  // giving "a/b/". A lone "/" is kept whole and gives "/".
  if (end > 2 && path.back() == '/') --end;
  // An empty path must leave here, as end - 1 would wrap round below.
  if (end == 0) return {};
  const size_t slash = path.rfind('/', end - 1);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int make_folder(const std::string& path)
{
  const std::string full = full_path_of(without_trailing_slash(path));
  return mkdir(full.c_str(), new_folder_mode) == 0 ? 0 : errno;
}

int delete_file(const std::string& path)
{
  if (path.empty()) return ENOENT;
  const std::string full = full_path_of(path);
  // The trailing slash alone chooses between rmdir and unlink, so a folder named without it is not
  // removed. rmdir refuses a folder that still has entries.
  if (!full.empty() && full.back() == '/') {
    const std::string folder = without_trailing_slash(full);
    return rmdir(folder.c_str()) == 0 ? 0 : errno;
  }
  return unlink(full.c_str()) == 0 ? 0 : errno;
}

int copy_file(const std::string& source, const std::string& destination)
{
  const std::string from_path = full_path_of(source);
  const std::string to_path = full_path_of(destination);

  const fd_guard from(open(from_path.c_str(), O_RDONLY | O_CLOEXEC));
  if (from.get() < 0) return ENOENT;

  // A folder opens but cannot be read, and a file copied onto itself would
  // be truncated before it is read: neither may empty the destination.
  struct stat src_st{};
  struct stat dst_st{};
  const bool have_src_st = fstat(from.get(), &src_st) == 0;
  if (have_src_st && S_ISDIR(src_st.st_mode)) return EISDIR;
  if (have_src_st && stat(to_path.c_str(), &dst_st) == 0 && src_st.st_dev == dst_st.st_dev &&
      src_st.st_ino == dst_st.st_ino)
    return EINVAL;

  // O_TRUNC empties the destination at the moment of opening, so the checks above have to come
  // first.
  const fd_guard to(open(to_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (to.get() < 0) return ENOENT;

  const int result = copy_bytes(from.get(), to.get());
  // fchmod ignores the umask, so the destination gets the source's exact access bits; the mask
  // drops the set-id and sticky bits, turning 04755 into 0755.
  if (have_src_st) fchmod(to.get(), src_st.st_mode & 0777);
  return result;
}

int rename_file(const std::string& folder, const std::string& old_name, const std::string& new_name)
{
  // The parts are joined as they are, so folder must bring its own closing "/".
  const std::string from = full_path_of(folder + old_name);
  const std::string to = full_path_of(folder + new_name);
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool dir_exists(const std::string& path)
{
  const std::string full = full_path_of(without_trailing_slash(path));
  struct stat st{};
  return stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool file_exists(const std::string& path)
{
  const std::string full = full_path_of(path);
  struct stat st{};
  return stat(full.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

int get_free_space(const std::string& path, uint64_t* total, uint64_t* free)
{
  const std::string folder = full_path_of(path_folder_part(path));
  struct statvfs vfs{};
  if (statvfs(folder.c_str(), &vfs) != 0) return errno;
  // Block counts are in units of f_frsize; f_bsize stands in when that is zero. With 4096-byte
  // units, 1000 blocks make 4096000 bytes.
  const uint64_t block = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  if (total) *total = static_cast<uint64_t>(vfs.f_blocks) * block;
  if (free) *free = static_cast<uint64_t>(vfs.f_bfree) * block;
  return 0;
}
