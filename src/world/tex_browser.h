#pragma once
// The texture browser: a developer screen drawn over the finished frame
// that lists the texture manager's slots with thumbnails, a full-size
// preview under the pointer and a reload on click.
#include <string>
#include <vector>

class UTL_stat;

// "debug/texture_browser": non-zero draws the browser.
extern UTL_stat g_texture_browser;

// The remote command "Toggle Texture Browser...": on when exactly 0, else off.
void do_toggle_tbrowser();

// The slots that hold a texture whose path contains filter (all of them
// for an empty filter), in slot order. Every slot with a texture of its own
// whose OpenGL name another slot also holds is reported on standard output.
std::vector<int> tex_browser_list(const std::string& filter);

class tex_browser {
 public:
  // The controls, then five rows from the scroll position, in the
  // full-window 2-D projection. Main thread.
  void draw();

  int mode = 0;  // 0 "Color", 1 "Blend", 2 "Alpha"
  int scroll = 0;  // the first listed slot shown
  std::string filter_str;
};

// The frame's step: the browser while its tunable is non-zero.
void WORLD_texture_browser();
