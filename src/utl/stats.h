#pragma once
// Named statistics counters and developer tunables. Each is a static object
// declared next to the code that uses it and published as a writable data
// reference, so plug-ins can watch or change it while the simulator runs.

// The group of a counter; the values are fixed.
enum UTL_stat_type {
  stat_total = 0,             // never reset
  stat_per_terrain_grid = 1,  // reset at the start of every terrain-grid draw
  stat_per_frame = 2,         // reset once per frame
  stat_per_panel = 3,         // reset at the start of every panel update
  stat_per_second = 4,        // reset once per frame, read as a rate per second
  stat_control = 5,           // a tunable, never reset
};

class UTL_stat {
 public:
  // A counter with its own value.
  UTL_stat(const char* name, UTL_stat_type group, float initial);
  // A counter that reports an int or float variable of its owner.
  UTL_stat(int* variable, const char* name, UTL_stat_type group);
  UTL_stat(float* variable, const char* name, UTL_stat_type group);

  UTL_stat(const UTL_stat&) = delete;
  UTL_stat& operator=(const UTL_stat&) = delete;

  // Publishes every counter constructed so far; later ones publish at once.
  static void init_stats();
  void publish();
  // Zeroes the own value of every counter of the group.
  static void reset_stats(UTL_stat_type group);

  // Owners read and update this directly; an owner that updates it from
  // several threads must make each update atomic itself.
  float value;

 private:
  void enroll();

  void* handle = nullptr;
  UTL_stat_type group;
  UTL_stat* next = nullptr;
  float* flt_target;
  int* int_target;
  const char* name;  // not copied: must outlive the counter
};

// Data-reference accessors; the reference constant is the target pointer.
// The scaled forms divide by the smoothed frame period.
float GetFloat(void* target);
void SetFloat(void* target, float v);
float GetFloatScaled(void* target);
int GetInt(void* target);
void SetInt(void* target, int v);
int GetIntScaled(void* target);
