// 20,000 placed sheds (walls, roof and an animated door: two triangle
// ranges and an animation group) drawn once per frame, three ways: one by
// one through the command interpreter as the scenery object layers draw
// them, as instance clusters of 100, and through the per-frame instance
// stream. A 1x1 viewport keeps the software rasteriser out of the CPU
// time; draw calls are counted per frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "obj/obj_cluster.h"
#include "obj/obj_common_state.h"
#include "obj/obj_draw.h"
#include "obj/obj_registry.h"
#include "obj/obj_stream.h"
#include "obj/obj_vbo.h"
#include "ogl/ogl_camera.h"
#include "support/bench_window.h"

namespace {

constexpr int placements = 20000;
constexpr int grid = 200;  // placements per row
// Has to divide placements evenly: the cluster pass builds placements / cluster_size full
// clusters, here 200, and a remainder would go undrawn.
constexpr int cluster_size = 100;

// Four VT lines for one quad, corners in the order given. All share the normal 0 0 1 and one s,
// while t runs from 0.25 on the first two corners to 0.75 on the last two.
std::string quad(const float p[4][3], float s)
{
  std::string out;
  const float t[4] = {0.25f, 0.25f, 0.75f, 0.75f};
  char line[200];
  for (int k = 0; k < 4; ++k) {
    std::snprintf(line, sizeof line, "VT %g %g %g 0 0 1 %g %g\n", p[k][0], p[k][1], p[k][2], s, t[k]);
    out += line;
  }
  return out;
}

// Writes the shed as a version-800 text object and loads it back through build_obs. Returns null
// if the load fails; otherwise the caller releases the object with obj_release_kill.
obj_mod_struct* load_shed()
{
  const float front[4][3] = {{-2, 0, 2}, {2, 0, 2}, {2, 3, 2}, {-2, 3, 2}};
  const float roof[4][3] = {{-2, 3, 2}, {2, 3, 2}, {2, 3, -2}, {-2, 3, -2}};
  const float left[4][3] = {{-2, 0, -2}, {-2, 0, 2}, {-2, 3, 2}, {-2, 3, -2}};
  const float right[4][3] = {{2, 0, 2}, {2, 0, -2}, {2, 3, -2}, {2, 3, 2}};
  const float door[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
  // Five quads give 5 * 4 = 20 vertices and 5 * 6 = 30 indices, so these counts must change with
  // the quads below.
  std::string text = "I\n800\nOBJ\n\nPOINT_COUNTS 20 0 0 30\n";
  text += quad(front, 0.1f) + quad(roof, 0.9f) + quad(left, 0.1f) + quad(right, 0.1f) + quad(door, 0.4f);
  // Splits each quad into two triangles along its 0-2 diagonal; the door, q = 4, gets 16 17 18 16
  // 18 19.
  for (int q = 0; q < 5; ++q)
    for (int k : {0, 1, 2, 0, 2, 3}) text += "IDX " + std::to_string(4 * q + k) + "\n";
  // The first 24 indices are the four fixed quads and the last 6 the door. The door is modelled
  // with its hinge edge at x = 0, so the rotation swings it about that edge before the translation
  // sets it 0.02 in front of the wall at z = 2.
  text +=
      "TRIS 0 24\nANIM_begin\nANIM_trans -0.5 0 2.02 -0.5 0 2.02 0 0 none\n"
      "ANIM_rotate 0 1 0 0 -90 0 1 sim/test/door\nTRIS 24 6\nANIM_end\n";
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_obj_draw_shed.obj";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // build_obs opens it.
  std::ofstream(file) << text;
  obj_mod_struct* o = build_obs(file.string(), 0, tex_load_now, tex_fail_quiet, 0);
  if (!o) return nullptr;
  // Wall corners lie sqrt(4 + 2.25 + 4), about 3.2, from a centre 1.5 up, so 3.4 encloses them.
  o->sphere[1] = 1.5f, o->sphere[3] = 3.4f;
  OBJ_build_vbos(&o, 1);
  return o;
}

void place(int i, float& x, float& z)
{
  // The remainder and quotient are taken as integers before the cast. Placement 250 is column 50
  // of row 1: x = 10 * (50 - 100) = -500, z = -60.
  x = 10.0f * static_cast<float>(i % grid - grid / 2);
  z = -50.0f - 10.0f * static_cast<float>(i / grid);
}

// A 60-degree camera looking down -z at the field of sheds.
xcam_class set_up_view()
{
  glViewport(0, 0, 1, 1);
  glEnableClientState(GL_VERTEX_ARRAY);
  xcam_class cam;
  cam.SetupPerspective(60.0f, 1.0f, 1.0f, 5000.0f);
  cam.LookAtPtFromPt(0, 50, 0, 0, 0, -500, 0, 1, 0);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(cam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam.modelview);
  // GL has just been given this modelview, so the flag is cleared before the camera is copied to
  // the global xcam.
  cam.modelview_stale = false;
  xcam = cam;
  return cam;
}

struct frame_counter {
  int frames = 0;
  double calls = 0;
  void report(benchmark::State& state) const
  {
    // With no frames run the average is reported as 0 instead of dividing by zero.
    state.counters["draw_calls_per_frame"] = frames ? calls / frames : 0.0;
    state.counters["objects"] = placements;
  }
};

void BM_plot_obj_inloop_20000(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  obj_mod_struct* shed = load_shed();
  if (!shed) {
    state.SkipWithError("the shed did not load");
    return;
  }
  xcam_class cam = set_up_view();
  frame_counter fc;
  for (auto _ : state) {
    obj_num_batches.value = 0.0f;
    // Set once for the whole field, since every placement draws the same shed; the reset follows
    // the last one.
    set_obj_common_state(shed, 0.0f);
    for (int i = 0; i < placements; ++i) {
      float x, z;
      place(i, x, z);
      plot_obj_inloop(shed, shed->lods, x, 0.0f, z, 0.0f, 0.0f, 0.0f, 0.0f, &cam, 1.0f);
    }
    reset_obj_common_state(1);
    // Waits for GL to complete the frame, so queued work is timed in the iteration that issued it.
    glFinish();
    ++fc.frames;
    fc.calls += obj_num_batches.value;
  }
  fc.report(state);
  obj_release_kill(shed);
}
BENCHMARK(BM_plot_obj_inloop_20000)->Unit(benchmark::kMillisecond);

void BM_clusters_20000(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  obj_mod_struct* shed = load_shed();
  if (!shed) {
    state.SkipWithError("the shed did not load");
    return;
  }
  set_up_view();
  std::vector<obj_cluster*> clusters;
  obj_cluster* head = nullptr;
  for (int c = 0; c < placements / cluster_size; ++c) {
    obj_cluster* k = create_obj_cluster(shed, shed->lods, cluster_size);
    for (int i = 0; i < cluster_size; ++i) {
      float x, z;
      // Cluster c takes 100 consecutive placements, half a grid row: cluster 3 starts at placement
      // 300, x = 0, z = -60.
      place(c * cluster_size + i, x, z);
      set_cluster_instance(k, i, x, 0.0f, z, 0.0f, 0.0f, 0.0f);
    }
    head = link_clusters(head, k);
    clusters.push_back(k);
  }
  // Runs once over the linked chain, after every instance has been set and before the first draw.
  finalize_clusters(head);
  frame_counter fc;
  for (auto _ : state) {
    obj_num_cluster_batches.value = 0.0f;
    set_obj_common_state(shed, 0.0f);
    for (obj_cluster* k : clusters) draw_obj_cluster(k, 1.0f);
    reset_obj_common_state(1);
    glFinish();
    ++fc.frames;
    fc.calls += obj_num_cluster_batches.value;
  }
  fc.report(state);
  // Read from the first cluster only, and before the clusters are destroyed.
  state.counters["buffered"] = cluster_is_buffered(clusters.front()) ? 1 : 0;
  for (obj_cluster* k : clusters) destroy_obj_cluster(k);
  obj_release_kill(shed);
}
BENCHMARK(BM_clusters_20000)->Unit(benchmark::kMillisecond);

void BM_instance_stream_20000(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  obj_mod_struct* shed = load_shed();
  if (!shed) {
    state.SkipWithError("the shed did not load");
    return;
  }
  xcam_class cam = set_up_view();
  frame_counter fc;
  for (auto _ : state) {
    // Cleared each frame so that the value added to fc.calls below is this frame's alone.
    obj_num_stream_batches.value = 0.0f;
    obj_stream_begin();
    for (int i = 0; i < placements; ++i) {
      float x, z;
      place(i, x, z);
      obj_stream_instance(shed, shed->lods, x, 0.0f, z, 0.0f, 0.0f, 0.0f, 0.0f, &cam, 1.0f, false);
    }
    // Instances are gathered between begin and end, and the draw comes after the stream is closed.
    obj_stream_end();
    obj_stream_draw();
    glFinish();
    ++fc.frames;
    fc.calls += obj_num_stream_batches.value;
  }
  fc.report(state);
  obj_release_kill(shed);
}
BENCHMARK(BM_instance_stream_20000)->Unit(benchmark::kMillisecond);

}  // namespace
