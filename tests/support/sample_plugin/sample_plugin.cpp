// A plug-in built for the end-to-end test only (never installed): it uses
// one host service of each family and writes what it saw, one line per
// fact, to "Output/sample_plugin.txt" of the install folder.
#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "zvpm_plugin.h"

namespace {

const zvpm_host_callbacks* host = nullptr;
FILE* out = nullptr;
int menu_code = 0;
int frames = 0;
zvpm_object object = nullptr;
int probe = -1;

// The marker: a magenta square in interface points near the lower left
// corner, drawn over the 2-D overlays.
constexpr int marker_x = 40, marker_y = 60, marker_size = 24;

void note(const std::string& line)
{
  if (!out) return;
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
}

void on_event(int event, float, long, void*) { note("event " + std::to_string(event)); }

int draw_marker(int, int, void*)
{
  host->set_graphics_state(0, 0, 0, 0, 0, 0, 0);
  glColor3f(1.0f, 0.0f, 1.0f);
  // Clockwise: the simulator culls with clockwise front faces.
  glBegin(GL_QUADS);
  glVertex2i(marker_x, marker_y);
  glVertex2i(marker_x, marker_y + marker_size);
  glVertex2i(marker_x + marker_size, marker_y + marker_size);
  glVertex2i(marker_x + marker_size, marker_y);
  glEnd();
  return 1;
}

int draw_object(int, int, void*)
{
  if (!object) return 1;
  host->draw_object(object, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1, 0);
  static bool once = false;
  if (!once) note("object drawn");
  once = true;
  return 1;
}

int on_menu(int code, void*)
{
  if (code != menu_code) return 0;
  note("menu item ran");
  return 1;
}

// Once the flight runs: position, a data reference written and read back,
// a command, a terrain probe.
int on_frame(int, int, void*)
{
  if (++frames != 30) return 1;
  const zvpm_dataref flap = ZVPMFindDataRef("sim/flightmodel/controls/flaprqst");
  note("flap writable " + std::to_string(ZVPMCanWriteDataRef(flap)));
  ZVPMSetDataf(flap, 0.5f);
  char text[64];
  std::snprintf(text, sizeof text, "flap read %.2f", ZVPMGetDataf(flap));
  note(text);

  double lat = 0, lon = 0, ele = 0;
  host->local_to_world(0, 0, 0, &lat, &lon, &ele);
  std::snprintf(text, sizeof text, "frame centre %.3f %.3f", lat, lon);
  note(text);

  const std::intptr_t cmd = host->find_create_command("sim/flight_controls/flaps_up", "", 0);
  note("command found " + std::to_string(cmd != 0));
  host->do_command_begin(cmd);
  host->do_command_end(cmd);
  std::snprintf(text, sizeof text, "flap after command %.2f", ZVPMGetDataf(flap));
  note(text);

  // A look from outside and back: the view changes twice, and the view
  // type reference speaks the plug-in code of each.
  const zvpm_dataref view_type = ZVPMFindDataRef("sim/graphics/view/view_type");
  for (const char* view : {"sim/view/chase", "sim/view/forward_with_panel"}) {
    const std::intptr_t v = host->find_create_command(view, "", 0);
    host->do_command_begin(v);
    host->do_command_end(v);
    note("view type " + std::to_string(ZVPMGetDatai(view_type)));
  }

  // A failure mode set through its custom reference fails the item.
  const zvpm_dataref vacuum = ZVPMFindDataRef("sim/operation/failures/rel_vacuum");
  ZVPMSetDatai(vacuum, 6);
  note("failure mode " + std::to_string(ZVPMGetDatai(vacuum)));
  ZVPMSetDatai(vacuum, 0);

  float in[3] = {0, 10000, 0}, at[3] = {}, normal[3] = {}, velocity[3] = {};
  int wet = 0;
  const int probed = host->probe_y(probe, in, at, normal, velocity, &wet);
  std::snprintf(text, sizeof text, "probe %d height %.1f", probed, at[1]);
  note(text);
  return 1;
}

}  // namespace

int ZVPluginStart(char* name, char* signature, char* description)
{
  std::strcpy(name, "Sample");
  std::strcpy(signature, "zarvex.tests.sample");
  std::strcpy(description, "Exercises the host services for the end-to-end test.");
  host = ZVPLMHostCallbacks();
  if (!host || host->version != zvpm_hooks_version || host->size != sizeof(zvpm_host_callbacks)) return 0;
  char folder[512] = {};
  host->get_system_path(folder);
  out = std::fopen((std::string(folder) + "Output/sample_plugin.txt").c_str(), "w");
  note("started");
  return 1;
}

int ZVPluginEnable()
{
  ZVPLMRegisterEventCallback(on_event, nullptr);
  ZVPLMRegisterDrawCallback(20, draw_marker, nullptr);
  ZVPLMRegisterDrawCallback(12, draw_object, nullptr);
  ZVPLMRegisterDrawCallback(19, on_frame, nullptr);
  ZVPLMRegisterMenuHandler(on_menu, nullptr);
  const int menu = host->create_menu(0, 0, "Sample");
  menu_code = host->append_menu(menu, 0, "Mark", 0);
  note("menu " + std::to_string(menu) + " item " + std::to_string(menu_code));
  probe = host->allocate_probe();

  char folder[512] = {};
  host->get_system_path(folder);
  const std::string obj = std::string(folder) + "Output/sample_plugin.obj";
  if (FILE* f = std::fopen(obj.c_str(), "w")) {
    std::fputs("I\n800\nOBJ\n\nPOINT_COUNTS 3 0 0 3\n"
               "VT 0 0 0 0 1 0 0 0\nVT 10 0 0 0 1 0 1 0\nVT 0 10 0 0 1 0 0 1\n"
               "IDX 0\nIDX 1\nIDX 2\nTRIS 0 3\n",
               f);
    std::fclose(f);
  }
  object = host->load_object(obj.c_str());
  note(object ? "object loaded" : "object failed");
  return 1;
}

void ZVPluginDisable()
{
  if (object) host->unload_object(object);
  object = nullptr;
  note("disabled");
}

void ZVPluginStop()
{
  note("stopped");
  if (out) std::fclose(out);
  out = nullptr;
}

void ZVPluginReceiveMessage(int, long, void*) {}
