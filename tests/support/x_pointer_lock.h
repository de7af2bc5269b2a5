#pragma once
// The X pointer is one per display, shared by every test process that runs
// beside another on it. A test that moves the pointer and has the program
// read it back holds this lock for its whole run, so no other such test
// can move it in between.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class x_pointer_lock {
 public:
  x_pointer_lock()
  {
    const char* display = std::getenv("DISPLAY");
    const std::string path = "/tmp/zv_x_pointer" + std::string(display ? display : "") + ".lock";
    fd_ = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~x_pointer_lock()
  {
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
  }
  x_pointer_lock(const x_pointer_lock&) = delete;
  x_pointer_lock& operator=(const x_pointer_lock&) = delete;

 private:
  int fd_ = -1;
};
