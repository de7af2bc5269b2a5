#include "shell/log_file_stream.h"

std::streamsize locked_filebuf::xsputn(const char* s, std::streamsize n)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return std::filebuf::xsputn(s, n);
}

locked_filebuf::int_type locked_filebuf::overflow(int_type c)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return std::filebuf::overflow(c);
}

int locked_filebuf::sync()
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return std::filebuf::sync();
}

log_file_stream::log_file_stream() : std::ostream(&buf_)
{
  // Without a put area every character goes through the locked calls
  // above; the inline fast path of a buffer would bypass them.
  buf_.pubsetbuf(nullptr, 0);
}

void log_file_stream::open(const std::filesystem::path& path, std::ios::openmode mode)
{
  if (buf_.open(path, mode | std::ios::out))
    clear();
  else
    setstate(std::ios::failbit);
}

void log_file_stream::close()
{
  if (!buf_.close()) setstate(std::ios::failbit);
}
