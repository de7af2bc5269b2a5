/*
 * The frame is read back from OpenGL and, on request, saved under the first free numbered name.
 * The name comes from the first vehicle's aircraft path, and existing files are never chosen. The
 * picture size is limited before the read, so the shared buffer is not overrun by a large window.
 */
#include "ogl/ogl_screenshot.h"

#include <GL/gl.h>

#include <algorithm>

#include "files/file_ops.h"
#include "shell/shell_globals.h"
#include "tex/png_write.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr std::size_t shot_name_max = 25;
constexpr int shot_channels = 3;

// The file name part of the user's aircraft path; a path whose only "/"
// leads it is taken whole.
std::string user_acf_file_name()
{
  // With no vehicle loaded the name part is empty and the file is named from the prefix and number
  // alone.
  if (veh.empty()) return {};
  const std::string& path = veh[0].acf_path_rel;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return path;
  return path.substr(slash + 1);
}

}  // namespace

void gimme_png_mov_paths(const std::string& prefix, const std::string& extension, std::string& result)
{
  const std::string acf_name = user_acf_file_name();
  // The search starts at 1 on each call, so a deleted picture's number is used again. "shot " and
  // "glider.acf" give "shot glider_1.png", then "shot glider_2.png".
  for (int n = 1;; ++n) {
    result = prefix + acf_name;
    if (result.size() > shot_name_max) result.resize(shot_name_max);
    // Drops the aircraft file's extension when the cut left it whole.
    if (result.size() > 4 && result[result.size() - 4] == '.') result.resize(result.size() - 4);
    result += "_" + std::to_string(n) + extension;
    if (!file_exists(result)) return;
  }
}

void OGL_screenshot(int write)
{
  const int width = std::clamp(wins.draw_dx, 0, screenshot_max_side);
  const int height = std::clamp(wins.draw_dy, 0, screenshot_max_side);
  // Centres the crop: a window 2560 wide is read from column (2560 - 2048) * 0.5 = 256.
  const int left = static_cast<int>((wins.draw_dx - width) * 0.5);
  const int bottom = static_cast<int>((wins.draw_dy - height) * 0.5);
  glReadPixels(left, bottom, width, height, GL_RGB, GL_UNSIGNED_BYTE, scratch_array);
  // Without write, the pixels stay in scratch_array for the caller.
  if (!write) return;

  std::string name;
  gimme_png_mov_paths("shot ", ".png", name);
  write_png_to_disk(name, width, height, shot_channels);
}
