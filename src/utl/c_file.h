#pragma once
// A C library FILE closed when its owner goes.
#include <cstdio>
#include <memory>

struct c_file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using c_file_ptr = std::unique_ptr<std::FILE, c_file_closer>;
