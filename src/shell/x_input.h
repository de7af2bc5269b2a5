#pragma once
// Turns X events into the program's input state: modifier flags, the
// pointer in interface units, per-frame button and key flags, wheel steps,
// menu and window clicks, resizes and the window manager's close request.
// Main thread only, inside the frame pump.
#include <X11/Xlib.h>

// Modifier keys held, 0 or 1; each follows the last press or release of
// either key of its pair.
extern int linkey_shft;
extern int linkey_ctrl;
extern int linkey_optn;

// Handles one event read for console con (the console is not used).
void LIN_handleevt(XEvent* event, int con);
// The predicate with which the frame pump takes events off the queue:
// true for every event.
Bool LIN_handlewin(Display* display, XEvent* event, XPointer arg);

int has_shiftkey();
int has_controlkey();
int has_optionkey();
int has_capslock();  // caps lock is reported as never on

// The reaction to a mouse press; the frame pump also calls it every frame
// while a menu is in use.
void MACIBM_handle_click();
// The release rule of the menu bar.
void MACIBM_handle_release();
// Closes the open window (the keyboard handler calls it too).
void MACIBM_close_win();
// Moves the pointer to (x, y), pixels with y upward from the bottom of the
// drawable, on console con's window.
void MACIBM_movemouse(int x, int y, int con);
// Sets the mouse position as a pointer motion to pixel (x, y) from the
// top-left corner of window (one of the consoles' windows) would.
void MACIBM_load_mxy(Window window, int x, int y);
// An invisible cursor for drawable.
Cursor LIN_create_null_cursor(Display* display, Drawable drawable);
