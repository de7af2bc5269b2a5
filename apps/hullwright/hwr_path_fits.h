#pragma once
// The editor's paths are held to the 499 characters of the file buffers.
// A longer one refuses the operation with a message rather than ending the
// editor with the work in it unsaved.
#include <string>

#include "shell/alerts.h"
#include "utl/check_len.h"

inline bool HWR_path_fits(const std::string& path)
{
  if (path.size() <= static_cast<std::size_t>(check_len_limit)) return true;
  MACIBM_alert(0, "String too long!", path, "", "", t_warn);
  return false;
}
