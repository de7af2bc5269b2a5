#pragma once
// The movie recorder's settings and entry points. No movie is recorded on
// this platform: the entry points do nothing, the per-frame step only
// presents the frame, and the settings are kept for the preference file
// and the movie replay's clock.
class qtim_class {
 public:
  int movie_recording = 0;       // always 0: no recording ever starts
  int movie_dx = 0;              // "_movie_dx"
  float movie_framerate = 0.0f;  // "_movie_framerate": the movie replay's frames per second
  int time_compression = 0;      // "_time_compression"
  int use_pbos = 0;              // "_use_pbos"

  void mov_toggle(int start);
  // Presents the frame; a recorder put here must still swap after capturing.
  void mov_per_frame();
  void mov_memorize_screen();
  void mov_compress_screen(float seconds);
  void mov_stop_thread();
  // The movie options window (11): a single notice.
  void qtim_wind();
};

extern qtim_class qtim;
