#include "utl/resources.h"

#include <dlfcn.h>

int UTL_path_is_resource(std::string& path)
{
  if (path.size() < resource_prefix.size() || path.compare(0, resource_prefix.size(), resource_prefix) != 0)
    return 0;
  path.erase(0, resource_prefix.size());
  return 1;
}

std::string UTL_resource_symbol(const std::string& name, const char* suffix)
{
  std::string symbol = "_binary_" + name;
  for (char& c : symbol)
    if (c == '.' || c == '-') c = '_';
  return symbol + suffix;
}

const char* UTL_resource_get_memory(const std::string& name, int* length)
{
  // The program's own handle; it stays open for the life of the process, as
  // the memory it hands out does.
  void* self = dlopen(nullptr, RTLD_NOW);
  if (self == nullptr) return nullptr;
  const auto* start = static_cast<const char*>(dlsym(self, UTL_resource_symbol(name, "_start").c_str()));
  const auto* stop = static_cast<const char*>(dlsym(self, UTL_resource_symbol(name, "_end").c_str()));
  if (start == nullptr || stop == nullptr || stop < start) return nullptr;
  if (length) *length = static_cast<int>(stop - start);
  return start;
}
