/*
 * Opens the X connection and builds console windows on it, keeping the handles in the shared cons.
 * MACIBM_open_display has to succeed first, and cons.visual has to be set before a window is made,
 * since the creation code uses both without testing them. A new window gets its title, size limits
 * and window-manager properties before it is mapped; full-screen changes are sent as requests to
 * the window manager.
 */
#include "shell/x_window.h"

#include <X11/Xatom.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/cons.h"

int have_created_ibm_win = 0;
int resize_recurse = 0;

namespace {

constexpr const char* window_title = "Velmora";
constexpr int min_window_dx = 1024;
constexpr int min_window_dy = 768;
constexpr long net_wm_state_remove = 0;
constexpr long net_wm_state_add = 1;

Atom atom(const char* name) { return XInternAtom(cons.display, name, False); }

void set_utf8_property(Window w, const char* property, const char* value)
{
  XChangeProperty(cons.display, w, atom(property), atom("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(value), static_cast<int>(std::strlen(value)));
}

void set_atom_property(Window w, const char* property, const char* const* values, int count)
{
  // Eight slots bound count; the longest list passed in here has 6 entries.
  Atom atoms[8];
  for (int i = 0; i < count; ++i) atoms[i] = atom(values[i]);
  // Xlib expects format 32 data as an array of long-sized items, even where long has 64 bits, so
  // the Atom array is passed as it is.
  XChangeProperty(cons.display, w, atom(property), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(atoms), count);
}

void name_window(Window w)
{
  XTextProperty name{};
  char* title = const_cast<char*>(window_title);
  if (XStringListToTextProperty(&title, 1, &name)) {
    XSetWMName(cons.display, w, &name);
    // Xlib allocated the converted title, so it is released here once the property is set.
    XFree(name.value);
  }
  XClassHint class_hint{};
  class_hint.res_name = const_cast<char*>("main_window");
  class_hint.res_class = const_cast<char*>("Zarvex");
  XSetClassHint(cons.display, w, &class_hint);
}

void set_size_hints(Window w)
{
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(cons.display, w, &hints, &supplied)) hints = XSizeHints{};
  hints.min_width = min_window_dx;
  hints.min_height = min_window_dy;
  hints.win_gravity = CenterGravity;
  // Replaces whatever flags were read, so only the minimum size and the gravity are in force;
  // other values fetched above are ignored.
  hints.flags = PMinSize | PWinGravity;
  XSetWMNormalHints(cons.display, w, &hints);
}

void set_window_manager_properties(Window w)
{
  if (const char* startup_id = std::getenv("DESKTOP_STARTUP_ID"))
    set_utf8_property(w, "_NET_STARTUP_ID", startup_id);
  set_utf8_property(w, "_NET_WM_NAME", window_title);

  const char* const type[] = {"_NET_WM_WINDOW_TYPE_NORMAL"};
  set_atom_property(w, "_NET_WM_WINDOW_TYPE", type, 1);
  const char* const actions[] = {"_NET_WM_ACTION_CLOSE",         "_NET_WM_ACTION_MOVE",
                                 "_NET_WM_ACTION_FULLSCREEN",    "_NET_WM_ACTION_RESIZE",
                                 "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MAXIMIZE_HORZ"};
  set_atom_property(w, "_NET_WM_ALLOWED_ACTIONS", actions, 6);

  // Registering this atom makes the window manager send a close message, which LIN_handleevt turns
  // into app_done, rather than cutting the X connection.
  Atom delete_window = atom("WM_DELETE_WINDOW");
  XSetWMProtocols(cons.display, w, &delete_window, 1);
}

}  // namespace

void MACIBM_open_display()
{
  if (cons.display) return;
  // Worker threads make their loader contexts current on this connection.
  XInitThreads();
  // XInitThreads has to run before any other Xlib call, so nothing that uses Xlib may move above
  // it.
  cons.display = XOpenDisplay(nullptr);
  if (!cons.display) return;
  cons.input_method = XOpenIM(cons.display, nullptr, nullptr, nullptr);
  if (!cons.input_method) std::printf("Could not open IM.\n");
  if (cons.input_method)
    cons.input_context =
        XCreateIC(cons.input_method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, nullptr);
  if (!cons.input_context) std::printf("Could not open IC.\n");
}

Window MACIBM_create_console_window(int which, int x, int y, int w, int h)
{
  XVisualInfo* vi = cons.visual;
  const Window root = RootWindow(cons.display, vi->screen);
  XSetWindowAttributes attributes{};
  // The chosen visual may differ from the root's; without its own colormap and border pixel the
  // server could then refuse the window with BadMatch.
  attributes.border_pixel = 0;
  attributes.colormap = XCreateColormap(cons.display, root, vi->visual, AllocNone);
  attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                          PointerMotionMask | ButtonMotionMask | VisibilityChangeMask |
                          StructureNotifyMask | SubstructureNotifyMask;
  const Window win = XCreateWindow(cons.display, root, x, y, static_cast<unsigned>(w),
                                   static_cast<unsigned>(h), 0, vi->depth, InputOutput, vi->visual,
                                   CWBorderPixel | CWColormap | CWEventMask, &attributes);
  cons.window[which] = win;

  name_window(win);
  set_size_hints(win);
  set_window_manager_properties(win);
  // Mapped last because window managers read these properties when the window is mapped.
  XMapWindow(cons.display, win);
  return win;
}

void MACIBM_make_window_draggable(int, int draggable)
{
  std::printf("Setting draggable to: %d\n", draggable);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = cons.window[0];
  event.xclient.message_type = atom("_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = draggable == 0 ? net_wm_state_add : net_wm_state_remove;
  event.xclient.data.l[1] = static_cast<long>(atom("_NET_WM_STATE_FULLSCREEN"));
  event.xclient.data.l[2] = 0;
  event.xclient.data.l[3] = 0;
  // A mapped window's state is changed by asking through the root window; these two masks direct
  // the event to the window manager.
  XSendEvent(cons.display, DefaultRootWindow(cons.display), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &event);
}
