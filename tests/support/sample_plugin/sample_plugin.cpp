// A plug-in built for the end-to-end test only (never installed): it uses
// one host service of each family and writes what it saw, one line per
// fact, to "Output/sample_plugin.txt" of the install folder.
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fm/fm_quat.h"
#include "zvpm_plugin.h"

// The manager's array access, which its header leaves out.
extern "C" void ZVPMSetDatavf(zvpm_dataref handle, float* values, int offset, int count);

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

void run_orders();

// Event 0 opens the flight model's step, on the main thread: orders run
// then, so the step starts from what they set.
void on_event(int event, float, long, void*)
{
  note("event " + std::to_string(event));
  if (event == 0) run_orders();
}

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

// A click on the marker is the plug-in's own: the simulator never sees it.
int on_mouse(int x, int y, int phase, void*)
{
  static bool pressed = false;
  const bool on_marker = x >= marker_x && x < marker_x + marker_size && y >= marker_y && y < marker_y + marker_size;
  const bool mine = phase == 1 ? on_marker : pressed;
  pressed = phase == 1 && on_marker;
  if (mine) note("click " + std::to_string(phase));
  return mine;
}

// Once the plug-in holds the camera: 300 m over the local origin, looking
// north and a little down.
bool camera_held = false;
int place_camera(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom, void*)
{
  *x = 0.0f;
  *y = 300.0f;
  *z = 0.0f;
  *pitch = -20.0f;
  *heading = 0.0f;
  *roll = 0.0f;
  *zoom = 1.0f;
  return 1;
}

// The "j" key takes the camera; the simulator never sees the key.
int on_key(int character, int flags, int, void*)
{
  if (character != 'j') return 0;
  if (flags & 8) {
    note("key j");
    ZVPLMControlCamera(place_camera, nullptr);
    camera_held = true;
  }
  return 1;
}

// Where the simulator drew this frame from, once the plug-in holds the
// camera.
void note_camera()
{
  static int frames_held = 0;
  if (!camera_held || ++frames_held != 5) return;
  float c[7] = {};
  host->read_camera_position(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]);
  char text[96];
  std::snprintf(text, sizeof text, "camera at %.0f %.0f %.0f pitch %.0f heading %.0f", c[0], c[1], c[2], c[3], c[4]);
  note(text);
}

int on_menu(int code, void*)
{
  if (code != menu_code) return 0;
  note("menu item ran");
  return 1;
}

// What the flight does, every 10th frame: propeller thrust, flap
// deployment, parking brake, ground speed and the autopilot's heading, read
// through other names than the ones a test script writes.
void note_flight()
{
  if (frames % 10 != 0) return;
  static const zvpm_dataref thrust = ZVPMFindDataRef("sim/flightmodel/forces/faxil_prop");
  static const zvpm_dataref flaps = ZVPMFindDataRef("sim/flightmodel/controls/flaprat");
  static const zvpm_dataref brake = ZVPMFindDataRef("sim/cockpit2/controls/parking_brake_ratio");
  static const zvpm_dataref speed = ZVPMFindDataRef("sim/flightmodel/position/groundspeed");
  static const zvpm_dataref bug = ZVPMFindDataRef("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot");
  char text[128];
  std::snprintf(text, sizeof text, "flight thrust %.0f flaps %.2f brake %.2f speed %.1f heading bug %.0f",
                std::fabs(ZVPMGetDataf(thrust)), ZVPMGetDataf(flaps), ZVPMGetDataf(brake), ZVPMGetDataf(speed),
                ZVPMGetDataf(bug));
  note(text);

  // Where the aircraft is, what the pilot's airspeed indicator shows, and
  // the simulated time (s).
  static const zvpm_dataref lat = ZVPMFindDataRef("sim/flightmodel/position/latitude");
  static const zvpm_dataref lon = ZVPMFindDataRef("sim/flightmodel/position/longitude");
  static const zvpm_dataref agl = ZVPMFindDataRef("sim/flightmodel/position/y_agl");
  static const zvpm_dataref ias = ZVPMFindDataRef("sim/cockpit2/gauges/indicators/airspeed_kts_pilot");
  static const zvpm_dataref sim_time = ZVPMFindDataRef("sim/time/total_running_time_sec");
  std::snprintf(text, sizeof text, "where %.5f %.5f agl %.1f ias %.1f time %.2f", ZVPMGetDatad(lat), ZVPMGetDatad(lon),
                ZVPMGetDataf(agl), ZVPMGetDataf(ias), ZVPMGetDataf(sim_time));
  note(text);
}

// What the COM radios are tuned to, every 10th frame.
void note_radios()
{
  if (frames % 10 != 0) return;
  static const zvpm_dataref com1 = ZVPMFindDataRef("sim/cockpit/radios/com1_freq_hz");
  static const zvpm_dataref com1_stdby = ZVPMFindDataRef("sim/cockpit/radios/com1_stdby_freq_hz");
  note("radios com1 " + std::to_string(ZVPMGetDatai(com1)) + " stdby " + std::to_string(ZVPMGetDatai(com1_stdby)));
}

// Orders a test writes while the run lasts, one a line, to
// "Output/sample_plugin_in.txt"; each runs once, as the first flight-model
// step that sees the whole line begins:
//   int|float|double <data reference> <value>
//   ground <lat> <lon> <heading>: the aircraft moved there at its present
//     height above the ground and attitude, standing, turned to the heading
//   air <lat> <lon> <elevation m> <magnetic heading> <speed m/s>: placed
//     there, level, moving along the heading
//   fly <magnetic heading> <distance m> <elevation m> <speed m/s>: as
//     "air", that far along the heading from where the aircraft is
//   command <command path>: the command pressed and released
std::string orders_path;
long orders_read = 0;

void place(double lat, double lon, double ele, bool keep_height, float heading, float speed)
{
  static const zvpm_dataref q = ZVPMFindDataRef("sim/flightmodel/position/q");
  static const zvpm_dataref x = ZVPMFindDataRef("sim/flightmodel/position/local_x");
  static const zvpm_dataref y = ZVPMFindDataRef("sim/flightmodel/position/local_y");
  static const zvpm_dataref z = ZVPMFindDataRef("sim/flightmodel/position/local_z");
  static const zvpm_dataref vx = ZVPMFindDataRef("sim/flightmodel/position/local_vx");
  static const zvpm_dataref vy = ZVPMFindDataRef("sim/flightmodel/position/local_vy");
  static const zvpm_dataref vz = ZVPMFindDataRef("sim/flightmodel/position/local_vz");
  static const zvpm_dataref psi = ZVPMFindDataRef("sim/flightmodel/position/psi");
  static const zvpm_dataref theta = ZVPMFindDataRef("sim/flightmodel/position/theta");
  static const zvpm_dataref phi = ZVPMFindDataRef("sim/flightmodel/position/phi");
  double at[3] = {};
  host->world_to_local(lat, lon, ele, &at[0], &at[1], &at[2]);
  if (keep_height) {
    const auto ground_y = [](double px, double pz) {
      float in[3] = {static_cast<float>(px), 10000.0f, static_cast<float>(pz)}, out_at[3] = {}, normal[3] = {},
            velocity[3] = {};
      int wet = 0;
      host->probe_y(probe, in, out_at, normal, velocity, &wet);
      return static_cast<double>(out_at[1]);
    };
    at[1] = ZVPMGetDatad(y) - ground_y(ZVPMGetDatad(x), ZVPMGetDatad(z)) + ground_y(at[0], at[2]);
  }
  const float pitch = keep_height ? ZVPMGetDataf(theta) : 0.0f, roll = keep_height ? ZVPMGetDataf(phi) : 0.0f;
  ZVPMSetDatad(x, at[0]);
  ZVPMSetDatad(y, at[1]);
  ZVPMSetDatad(z, at[2]);
  const float rad = heading * 3.14159265f / 180.0f;
  ZVPMSetDataf(vx, speed * std::sin(rad));
  ZVPMSetDataf(vy, 0.0f);
  ZVPMSetDataf(vz, -speed * std::cos(rad));
  ZVPMSetDataf(psi, heading);
  float attitude[4] = {};
  fm_quat_from_euler(heading, pitch, roll, attitude);
  ZVPMSetDatavf(q, attitude, 0, 4);
}

// True heading less magnetic.
float magnetic_variation()
{
  static const zvpm_dataref psi = ZVPMFindDataRef("sim/flightmodel/position/psi");
  static const zvpm_dataref magpsi = ZVPMFindDataRef("sim/flightmodel/position/magpsi");
  return ZVPMGetDataf(psi) - ZVPMGetDataf(magpsi);
}

void run_order(const std::string& line)
{
  char verb[16] = {}, name[128] = {};
  double v[5] = {};
  if (std::sscanf(line.c_str(), "%15s", verb) != 1) return;
  const std::string w = verb;
  if ((w == "int" || w == "float" || w == "double") && std::sscanf(line.c_str(), "%*s %127s %lf", name, &v[0]) == 2) {
    const zvpm_dataref ref = ZVPMFindDataRef(name);
    if (w == "int") ZVPMSetDatai(ref, static_cast<int>(v[0]));
    if (w == "float") ZVPMSetDataf(ref, static_cast<float>(v[0]));
    if (w == "double") ZVPMSetDatad(ref, v[0]);
  } else if (w == "ground" && std::sscanf(line.c_str(), "%*s %lf %lf %lf", &v[0], &v[1], &v[2]) == 3) {
    place(v[0], v[1], 0.0, true, static_cast<float>(v[2]), 0.0f);
  } else if (w == "air" && std::sscanf(line.c_str(), "%*s %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) {
    place(v[0], v[1], v[2], false, static_cast<float>(v[3]) + magnetic_variation(), static_cast<float>(v[4]));
  } else if (w == "fly" && std::sscanf(line.c_str(), "%*s %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]) == 4) {
    static const zvpm_dataref x = ZVPMFindDataRef("sim/flightmodel/position/local_x");
    static const zvpm_dataref y = ZVPMFindDataRef("sim/flightmodel/position/local_y");
    static const zvpm_dataref z = ZVPMFindDataRef("sim/flightmodel/position/local_z");
    const double heading = v[0] + magnetic_variation(), rad = heading * 3.14159265358979 / 180.0;
    double lat = 0, lon = 0, ele = 0;
    host->local_to_world(ZVPMGetDatad(x) + v[1] * std::sin(rad), ZVPMGetDatad(y), ZVPMGetDatad(z) - v[1] * std::cos(rad),
                         &lat, &lon, &ele);
    place(lat, lon, v[2], false, static_cast<float>(heading), static_cast<float>(v[3]));
  } else if (w == "command" && std::sscanf(line.c_str(), "%*s %127s", name) == 1) {
    const std::intptr_t cmd = host->find_create_command(name, "", 0);
    host->do_command_begin(cmd);
    host->do_command_end(cmd);
  } else {
    return;
  }
  note("order ran: " + line);
}

void run_orders()
{
  FILE* f = std::fopen(orders_path.c_str(), "r");
  if (!f) return;
  std::fseek(f, orders_read, SEEK_SET);
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, f)) {
    std::string line = buffer;
    if (line.empty() || line.back() != '\n') break;  // not yet written whole
    orders_read += static_cast<long>(line.size());
    line.pop_back();
    run_order(line);
  }
  std::fclose(f);
}

// Where the other aircraft are, every 20th frame: latitude, longitude and
// elevation (m) of each slot that holds one, the user's elevation and the
// simulated time (s), from which speeds follow.
void note_traffic()
{
  constexpr int slots = 8;
  if (frames % 20 != 0) return;
  static const zvpm_dataref own_el = ZVPMFindDataRef("sim/flightmodel/position/elevation");
  static const zvpm_dataref sim_time = ZVPMFindDataRef("sim/time/total_running_time_sec");
  for (int s = 1; s < slots; ++s) {
    const std::string base = "sim/multiplayer/position/plane" + std::to_string(s);
    const double lat = ZVPMGetDatad(ZVPMFindDataRef((base + "_lat").c_str()));
    const double lon = ZVPMGetDatad(ZVPMFindDataRef((base + "_lon").c_str()));
    const double el = ZVPMGetDatad(ZVPMFindDataRef((base + "_el").c_str()));
    if (lat == 0.0 && lon == 0.0) continue;
    char text[128];
    std::snprintf(text, sizeof text, "traffic frame %d slot %d at %.6f %.6f el %.0f own el %.0f time %.2f", frames, s,
                  lat, lon, el, ZVPMGetDatad(own_el), ZVPMGetDataf(sim_time));
    note(text);
  }
}

// Once the flight runs: position, a data reference written and read back,
// a command, a terrain probe.
int on_frame(int, int, void*)
{
  note_camera();
  note_flight();
  note_radios();
  note_traffic();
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
  orders_path = std::string(folder) + "Output/sample_plugin_in.txt";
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
  ZVPLMRegisterMouseCallback(on_mouse, nullptr);
  ZVPLMRegisterKeyCallback(on_key, nullptr);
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
