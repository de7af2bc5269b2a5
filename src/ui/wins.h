#pragma once
// The one-window-at-a-time window state. Only what the shared code reads
// so far: the identifier of the window open now.
class wins_class {
 public:
  // 0: no window open; above 0: the open window; -1 before any was chosen.
  int cur_win = 0;
};

extern wins_class wins;
