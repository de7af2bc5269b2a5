#pragma once
// The two choices every texture load passes.

// What a missing or unreadable texture file does.
enum tex_fail_mode {
  tex_fail_quiet = 0,
  tex_fail_scene = 1,
  tex_fail_plane = 2,
  tex_fail_instl = 3,
  tex_fail_fatal = 4,
};

// When the texture loads.
enum tex_load_time {
  tex_load_later = 0,
  tex_load_async = 1,
  tex_load_now = 2,
};
