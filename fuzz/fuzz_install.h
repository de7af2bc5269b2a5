#pragma once
// Shared by the targets whose reader opens its file by path: a temporary
// install folder that app_path names for the life of the process, and the
// fuzzer's bytes written as the one file the reader opens. The folder goes
// with the process, so a long run leaves nothing behind but one file.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/shell_globals.h"

class fuzz_install {
 public:
  static fuzz_install& get()
  {
    static fuzz_install folder;
    return folder;
  }

  // Writes the bytes as the file rel of the install folder, making its folders.
  void put(const std::string& rel, const std::uint8_t* data, std::size_t size) const
  {
    const std::filesystem::path p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                              static_cast<std::streamsize>(size));
  }

  const std::filesystem::path& root() const { return root_; }

 private:
  fuzz_install()
  {
    char name[] = "/tmp/zv_fuzz_XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    root_ = name;
    app_path = root_.string() + "/";
  }
  ~fuzz_install()
  {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::filesystem::path root_;
};
