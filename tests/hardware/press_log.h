/*
 * Hooks a handler onto the commands named in its constructor, so a test can check which were
 * pressed, how often and in what order; other commands go unrecorded.
 */
#pragma once
// Records which commands the hardware links press, by path.
#include <string>
#include <vector>

#include "cmnd/cmnd.h"

struct press_log {
  std::vector<std::string> pressed;
  explicit press_log(std::initializer_list<const char*> paths)
  {
    for (const char* p : paths) {
      const std::string path = p;
      cmnd.set_press(cmnd.get_cmnd_by_name(path), [this, path] { pressed.push_back(path); });
    }
  }
  bool has(const std::string& path) const
  {
    for (const std::string& p : pressed)
      if (p == path) return true;
    return false;
  }
};
