/*
 * Runs the widget tree one frame at a time. Each draw_loop first turns the mouse state into a
 * press, release or hold, then handles the wheel, draws the tree from parent to child, and draws
 * the popup holder and any drag image on top. A press fixes the captured widget, which gets the
 * later drags and the release unless a pnl_drag_data takes over. Rectangles aren't stored in
 * widgets but worked out from root_rect through compute_child_area. Popup focus is shared by all
 * roots, and changes to it wait for the end of draw_loop.
 */
#include "panel_editor/zav_panel_widgets.h"

#include <algorithm>

#include "ogl/ogl_scissors.h"
#include "panel_editor/zav_panel_window.h"
#include "shell/shell_globals.h"

namespace {

// The holder for the current frame. Taking or losing focus writes defer_popup_focus, which
// draw_loop copies here as its last step, so input and drawing within a frame agree on one holder.
pnl_widget* popup_focus = nullptr;
pnl_widget* defer_popup_focus = nullptr;
// The root dispatching a press right now; only then may a drag start.
pnl_root* drag_mgr = nullptr;

// Rectangles that don't meet give an inverted result, which empty() detects: 0,0,10,10 cut with
// 20,0,30,10 becomes 20,0,10,10.
void intersect(float* clip, const float* r)
{
  clip[0] = std::max(clip[0], r[0]);
  clip[1] = std::max(clip[1], r[1]);
  clip[2] = std::min(clip[2], r[2]);
  clip[3] = std::min(clip[3], r[3]);
}

// The negated comparisons also make a rectangle with a NaN edge count as empty.
bool empty(const float* r) { return !(r[0] < r[2]) || !(r[1] < r[3]); }

}  // namespace

// Leaving out the right and top edges means that of two widgets sharing an edge just one is hit.
bool pnl_point_in(const float* r, float x, float y) { return r[0] <= x && x < r[2] && r[1] <= y && y < r[3]; }

pnl_widget::pnl_widget(pnl_widget* p) : parent(p)
{
  // Runs while the derived part of this widget is not yet built, so accept_child may store the
  // pointer but must not call the child's virtual methods. Adding it to children is left to
  // accept_child.
  if (parent != nullptr) parent->accept_child(this);
}

pnl_widget::~pnl_widget() = default;

float pnl_widget::drag_enter(const float*, float, float, pnl_drag_data*) { return 0.0f; }
float pnl_widget::drag_within(const float*, float, float, pnl_drag_data*) { return 0.0f; }
void pnl_widget::drag_leave(const float*, float, float, pnl_drag_data*) {}
float pnl_widget::drag_drop(const float*, float, float, pnl_drag_data*) { return 0.0f; }

int pnl_widget::child_index(const pnl_widget* child) const
{
  auto it = std::find(children.begin(), children.end(), child);
  return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

// Children are asked in index order before the widget itself, so a parent gets just the presses
// its children refuse. A child can't be hit where it sticks out of its parent, because the
// parent's rectangle is tested first.
pnl_widget* pnl_widget::try_click_recursive(const float* bounds)
{
  const float x = mnw.mouse_x, y = mnw.mouse_y;
  if (!pnl_point_in(bounds, x, y)) return nullptr;
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    float r[4];
    compute_child_area(bounds, i, r);
    if (pnl_widget* hit = children[i]->try_click_recursive(r)) return hit;
  }
  return click_down(bounds, x, y, 0) ? this : nullptr;
}

void drill_to_bounds(pnl_widget* w, float* rect, float* clip)
{
  if (w == nullptr || w->parent == nullptr) return;
  // Ancestors go first, since each child rectangle is computed from its parent's. With both at
  // 0,0,100,100 and a child at 20,20,60,120, rect becomes 20,20,60,120 and clip 20,20,60,100.
  drill_to_bounds(w->parent, rect, clip);
  float r[4];
  w->parent->compute_child_area(rect, w->parent->child_index(w), r);
  std::copy(r, r + 4, rect);
  intersect(clip, r);
}

void pnl_do_drag(pnl_drag_data* data)
{
  // Outside a press dispatch the data is ignored and not destroyed, so it stays with the caller.
  if (drag_mgr != nullptr) drag_mgr->drag = data;
}

void pnl_take_popup_focus(pnl_widget* w)
{
  // The old holder is told at once, though it remains popup_focus until the frame ends. Taking
  // focus again while holding it sends no notice.
  if (popup_focus != nullptr && popup_focus != w) popup_focus->lose_popup_focus();
  defer_popup_focus = w;
}

void pnl_lose_popup_focus(pnl_widget* w)
{
  if (w == nullptr || w != popup_focus) return;
  w->lose_popup_focus();
  // Cleared after the callback, so a focus request made inside lose_popup_focus doesn't survive.
  defer_popup_focus = nullptr;
}

pnl_widget* pnl_popup_focus() { return popup_focus; }

void pnl_reset_popup_focus() { popup_focus = defer_popup_focus = nullptr; }

pnl_root::pnl_root(pnl_widget* t) : top(t)
{
  root_rect[2] = pnl_window_width();
  // The origin stays at 0,0 and the menu band comes off the top: a window 768 high gives a top
  // edge of 750.
  root_rect[3] = pnl_window_height() - pnl_menu_band;
}

void pnl_root::set_hierarchy(pnl_widget* t, const float* rect)
{
  top = t;
  std::copy(rect, rect + 4, root_rect);
}

void pnl_root::get_widget_bounds(pnl_widget* w, float* out)
{
  if (w == top || w->parent == nullptr) {
    std::copy(root_rect, root_rect + 4, out);
    return;
  }
  float p[4];
  get_widget_bounds(w->parent, p);
  w->parent->compute_child_area(p, w->parent->child_index(w), out);
}

void pnl_root::current_rect(pnl_widget* w, float* out) { get_widget_bounds(w, out); }

pnl_widget* pnl_root::try_scroll_recursive(pnl_widget* w, int clicks, const float* rect)
{
  const float x = mnw.mouse_x, y = mnw.mouse_y;
  if (!pnl_point_in(rect, x, y)) return nullptr;
  for (int i = 0; i < static_cast<int>(w->children.size()); ++i) {
    float r[4];
    w->compute_child_area(rect, i, r);
    if (pnl_widget* hit = try_scroll_recursive(w->children[i], clicks, r)) return hit;
  }
  return w->scroll_wheel(rect, x, y, clicks) ? w : nullptr;
}

// Returns the deepest widget under the mouse without asking whether it wants the data. If that
// widget refuses, its parents are not tried.
pnl_widget* pnl_root::get_drop_recursive(pnl_widget* w, const float* rect)
{
  if (!pnl_point_in(rect, mnw.mouse_x, mnw.mouse_y)) return nullptr;
  for (int i = 0; i < static_cast<int>(w->children.size()); ++i) {
    float r[4];
    w->compute_child_area(rect, i, r);
    if (pnl_widget* hit = get_drop_recursive(w->children[i], r)) return hit;
  }
  return w;
}

void pnl_root::draw_loop_recursive(pnl_widget* w, const float* rect, const float* clip)
{
  // The scissor is global state that the previously drawn widget left at its own clip, so it must
  // be set before each draw.
  OGL_scissors(clip[0], clip[1], clip[2] - clip[0], clip[3] - clip[1]);
  w->draw(rect, clip);
  for (int i = 0; i < static_cast<int>(w->children.size()); ++i) {
    pnl_widget* c = w->children[i];
    float r[4];
    w->compute_child_area(rect, i, r);
    // A fresh copy for each child, so that narrowing it for one doesn't shrink the clip of the
    // next.
    float cc[4] = {clip[0], clip[1], clip[2], clip[3]};
    intersect(cc, r);
    // The popup holder is skipped here because draw_loop draws it after the whole tree, above its
    // siblings.
    if (c == popup_focus || empty(cc)) continue;
    draw_loop_recursive(c, r, cc);
  }
}

pnl_widget* pnl_root::widget_under_drag(float x, float y)
{
  if (top == nullptr || !pnl_point_in(root_rect, x, y)) return nullptr;
  for (int i = 0; i < static_cast<int>(top->children.size()); ++i) {
    float r[4];
    top->compute_child_area(root_rect, i, r);
    if (pnl_widget* hit = get_drop_recursive(top->children[i], r)) return hit;
  }
  return top;
}

void pnl_root::draw_loop()
{
  const float x = mnw.mouse_x, y = mnw.mouse_y;
  if (mnw.mouse_went_down) {
    drag_mgr = this;
    captured = nullptr;
    if (top != nullptr) {
      if (popup_focus != nullptr) {
        float r[4], c[4];
        std::copy(root_rect, root_rect + 4, r);
        std::copy(root_rect, root_rect + 4, c);
        drill_to_bounds(popup_focus, r, c);
        if (popup_focus->click_down(r, x, y, 0)) captured = popup_focus;
      }
      // A press the popup holder refused goes through the normal walk, which may offer it to that
      // same widget again.
      if (captured == nullptr) captured = top->try_click_recursive(root_rect);
    }
    drag_mgr = nullptr;
  } else if (mnw.mouse_went_up) {
    // Once a drag has begun, the captured widget gets no click_up; the release belongs to the
    // drag.
    if (drag != nullptr) {
      if (drop_target != nullptr) {
        float r[4];
        current_rect(drop_target, r);
        // A target that last answered 0 is left rather than dropped on, and then neither accept
        // nor reject is called.
        if (drop_accept == 0.0f) {
          drop_target->drag_leave(r, x, y, drag);
        } else {
          drop_accept = drop_target->drag_drop(r, x, y, drag);
          if (drop_accept != 0.0f)
            drag->accept();
          else
            drag->reject();
        }
      }
      drag->destroy();
      // The data may have freed itself in destroy, so the pointer must not be used after that
      // call.
      drag = nullptr;
      drop_target = nullptr;
      drop_accept = 0.0f;
    } else if (captured != nullptr) {
      float r[4];
      current_rect(captured, r);
      captured->click_up(r, x, y, 0);
    }
    captured = nullptr;
  } else if (mnw.mouse_is_down) {
    if (drag != nullptr) {
      pnl_widget* under = widget_under_drag(x, y);
      // On a change of target the old one gets drag_leave and the new one drag_enter; drag_within
      // starts a frame later.
      if (under != nullptr && under == drop_target) {
        float r[4];
        current_rect(under, r);
        drop_accept = under->drag_within(r, x, y, drag);
      } else if (under != drop_target) {
        if (drop_target != nullptr) {
          float r[4];
          current_rect(drop_target, r);
          drop_target->drag_leave(r, x, y, drag);
        }
        drop_target = under;
        drop_accept = 0.0f;
        if (under != nullptr) {
          float r[4];
          current_rect(under, r);
          drop_accept = under->drag_enter(r, x, y, drag);
        }
      }
    } else if (captured != nullptr) {
      float r[4];
      current_rect(captured, r);
      captured->click_drag(r, x, y, 0);
    }
  }
  if (mnw.wheel_count != 0 && top != nullptr) try_scroll_recursive(top, mnw.wheel_count, root_rect);
  // Cleared even if no widget took it, so the same clicks aren't handled again next frame.
  mnw.wheel_count = 0;
  if (top != nullptr) draw_loop_recursive(top, root_rect, root_rect);
  if (popup_focus != nullptr) {
    float r[4], c[4];
    std::copy(root_rect, root_rect + 4, r);
    std::copy(root_rect, root_rect + 4, c);
    drill_to_bounds(popup_focus, r, c);
    draw_loop_recursive(popup_focus, r, c);
  }
  // Ended before the drag image is drawn, so the image isn't cut off at the last widget's clip.
  OGL_scissors_end();
  if (drag != nullptr) drag->draw(x, y, drop_accept);
  popup_focus = defer_popup_focus;
}
