#pragma once
// A scanner over an exactly-sized heap copy of some bytes, so that
// AddressSanitizer reports any read at or past the end of the data (a
// mapped file's last page hides such reads).
#include <cstring>
#include <memory>
#include <string>

#include "utl/xmap.h"

class memory_scanner {
 public:
  explicit memory_scanner(const std::string& bytes) : data_(new char[bytes.size()]), size_(bytes.size())
  {
    std::memcpy(data_.get(), bytes.data(), size_);
    x.begin = x.cur = data_.get();
    x.end = data_.get() + size_;
    x.is_resource = 1;  // borrowed memory: close() leaves it alone
    x.path = "memory";
  }

  // What is left in front of the cursor.
  std::string rest() const { return std::string(x.cur, x.end); }
  void seek(size_t offset) { x.cur = data_.get() + offset; }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_;

 public:
  xmap_class x;
};
