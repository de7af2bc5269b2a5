/*
 * Declares controls that show or change one thing each and hold no children. Those with a value
 * work through a pointer to the caller's variable, which must outlive the control. The base class
 * answers drags, releases and the wheel with nothing, so a control overrides just what it needs:
 * the command button to repeat and release its command, the slider to follow the mouse. Clicks
 * return 1 when the control takes them and 0 when it lets them go.
 */
#pragma once
// The panel editor's small leaf controls: label, command button, toggle
// button, tab button, check box, slider and spacer.
#include <string>

#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_resources.h"
#include "panel_editor/zav_panel_widgets.h"

// A control that takes no wheel and no drags of its own.
class pnl_control : public pnl_child_widget {
 public:
  using pnl_child_widget::pnl_child_widget;
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float*, float, float, int) override { return 0; }
};

class pnl_label : public pnl_control {
 public:
  // Either string may be empty. The label is then sized and drawn from the other alone, and with
  // both empty it takes no space.
  pnl_label(const std::string& text, const std::string& image, bkgnd_mode_t mode, pnl_widget* parent);
  void set_label(const std::string& t) { text = t; }
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;

  std::string text;
  std::string image;
  bkgnd_mode_t mode;
};

class pnl_command_button : public pnl_control {
 public:
  pnl_command_button(int cmnd_id, const std::string& image, pnl_widget* parent, const std::string& help_text);
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float* bounds, float x, float y, int button) override;
  void click_up(const float* bounds, float x, float y, int button) override;
  void minimum_size(float& width, float& height) override;

  int cmnd_id;
  std::string image;
  // Follows the mouse during a drag: 1 while it is over the button and 0 when it slides off,
  // although the command is not released until click_up.
  int pressed = 0;
  std::string help_text;
};

class pnl_toggle_button : public pnl_control {
 public:
  // value may be null, which draws the button as off. An empty label selects the three-row picture
  // layout with a hover state, and help is shown in that layout only.
  pnl_toggle_button(int* value, const std::string& label, const std::string& image, pnl_widget* parent,
                    const std::string& help_text);
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void minimum_size(float& width, float& height) override;

  int* value;
  std::string label;
  std::string image;
  std::string help_text;
};

class pnl_tab_button : public pnl_control {
 public:
  pnl_tab_button(const std::string& label, const std::string& image, int* selector, int tab_value,
                 pnl_message_t message, pnl_widget* parent, const std::string& help_text);
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void minimum_size(float& width, float& height) override;

  std::string label;
  std::string image;
  // Written to selector when this tab is chosen. Tabs that share a selector need different values,
  // or they would light up together.
  int tab_value;
  pnl_message_t message;
  int* selector;
  std::string help_text;
};

class pnl_checkbox : public pnl_control {
 public:
  pnl_checkbox(const std::string& label, const std::string& image, int* value, pnl_widget* parent,
               const std::string& help_text);
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void minimum_size(float& width, float& height) override;

  std::string label;
  std::string image;
  // Read by draw and flipped by click_down, both without a null test, so it must point to a live
  // variable.
  int* value;
  std::string help_text;
};

class pnl_slider : public pnl_control {
 public:
  pnl_slider(const std::string& image, float* value, float min_track, float text_width, pnl_widget* parent);
  // Equal limits disable the slider, and l may be greater than h to reverse its direction. The
  // current value is left as it is until the next drag.
  void set_limits(float l, float h)
  {
    lo = l;
    hi = h;
  }
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float* bounds, float x, float y, int button) override;
  void minimum_size(float& width, float& height) override;

  std::string image;
  float* value;
  // Least track width asked for; a wider picture overrides it, and text_width is added on top.
  float min_track;
  // Space kept at the right end for the number; 0 hides the number and gives the track the full
  // width.
  float text_width;
  float lo = 0.0f;
  float hi = 1.0f;
};

// Takes up a fixed amount of space in a container, draws nothing and lets clicks go.
class pnl_spacer : public pnl_control {
 public:
  pnl_spacer(float w, float h, pnl_widget* parent) : pnl_control(parent), width(w), height(h) {}
  void draw(const float*, const float*) override {}
  int click_down(const float*, float, float, int) override { return 0; }
  void minimum_size(float& w, float& h) override
  {
    w = width;
    h = height;
  }

  float width;
  float height;
};

// The mouse-over tests of the controls count all four edges as inside.
bool pnl_mouse_over(const float* bounds);
