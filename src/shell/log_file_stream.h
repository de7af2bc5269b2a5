#pragma once
// The log file's stream. Workers write to it beside the main thread, and a
// buffered file stream shared that way loses and mangles text; this one
// keeps no buffer of its own and makes each write to the file under one
// lock, so text from two threads may interleave but is never lost, and
// every write reaches the file at once, so the log tells what happened even
// when the process is killed later.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>

class locked_filebuf : public std::filebuf {
 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::recursive_mutex lock_;
};

class log_file_stream : public std::ostream {
 public:
  log_file_stream();
  void open(const std::filesystem::path& path, std::ios::openmode mode = std::ios::out);
  bool is_open() const { return buf_.is_open(); }
  void close();

 private:
  locked_filebuf buf_;
};
