#pragma once
// What a writer puts on a stdio stream, as bytes.
#include <cstdio>
#include <cstdlib>
#include <vector>

template <typename Fill>
std::vector<char> stream_bytes(Fill&& fill)
{
  char* buf = nullptr;
  std::size_t size = 0;
  FILE* f = open_memstream(&buf, &size);
  fill(f);
  std::fclose(f);
  std::vector<char> out(buf, buf + size);
  std::free(buf);
  return out;
}
