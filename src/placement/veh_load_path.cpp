#include "placement/veh_load_path.h"

#include "files/package_paths.h"

std::string acf_path_refusal(std::string_view path, std::size_t max_chars)
{
  if (path.empty()) return "the path is empty";
  if (path.size() > max_chars) return "the path is longer than " + std::to_string(max_chars) + " characters";
  for (const char c : path)
    if (static_cast<unsigned char>(c) < 0x20) return "the path holds a control character";
  // A leading separator or a drive letter would start outside the install folder.
  if (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':')) return "the path is absolute";
  if (path_has_parent_step(std::string(path), "/\\")) return "the path steps out with \"..\"";
  return {};
}
