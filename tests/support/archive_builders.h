#pragma once
// Writes small 7z and zip archives for the archive tests, through the
// libraries' own writers.
#include <cstdint>
#include <string>
#include <vector>

struct test_7z_entry {
  std::string name;
  std::string bytes;
  bool folder = false;
};
void write_test_7z(const std::string& path, const std::vector<test_7z_entry>& entries);

struct test_zip_entry {
  std::string name;
  std::string bytes;
  uint32_t external_fa = 0;
  bool stored = false;  // no compression, so the bytes appear as they are
  int year = 2001, month = 5, day = 17, hour = 12, minute = 30, second = 10;  // month 0-based
};
void write_test_zip(const std::string& path, const std::vector<test_zip_entry>& entries);

// Bytes no compressor shrinks much, so damage shows in the data.
std::string noise_bytes(size_t n, uint32_t seed = 1);

std::string read_whole(const std::string& path);
void write_whole(const std::string& path, const std::string& bytes);
