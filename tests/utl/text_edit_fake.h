#pragma once
// A text field for the text-edit engine: one unit per UTF-8 character,
// lines 10 high, a recorded draw list, and a check on every pointer and
// offset the engine hands over. GetText gives out a fresh heap block of the
// exact text size each time, so a read past the end or through a stale
// pointer trips the address sanitizer.
#include <memory>
#include <string>
#include <vector>

#include "utl/text_edit.h"

struct OGLE_RecDeleter {
  void operator()(OGLE_Rec* rec) const { OGLE_Destroy(rec); }
};

class fake_field {
 public:
  struct drawn_string {
    std::string bytes;
    float x;
    float y;
  };

  // Wraps at width; the view shows visible_lines lines from the top.
  explicit fake_field(std::string text, float width = 100.0f, float visible_lines = 100.0f);

  OGLE_Rec* rec() const { return rec_.get(); }
  int sel_start() const { return rec_->sel_start; }
  int sel_end() const { return rec_->sel_end; }
  void clear_draw_list();

  static constexpr float line_height = 10.0f;

  std::string text;
  OGLE_Rect visible;
  OGLE_Rect logical;
  float logical_height = 0.0f;
  std::vector<drawn_string> strings;
  std::vector<OGLE_Rect> rects;
  int scroll_count = 0;
  // Every pointer or offset outside the text that reached a callback.
  std::vector<std::string> faults;

 private:
  static fake_field& of(OGLE_Rec* rec);
  void check(const char* begin, const char* end, const char* what);
  static const OGLE_Callbacks callbacks;

  std::unique_ptr<char[]> shown_;
  std::size_t shown_size_ = 0;
  std::unique_ptr<OGLE_Rec, OGLE_RecDeleter> rec_;

  static void GetVisibleBounds(OGLE_Rec* rec, OGLE_Rect* bounds);
  static void GetLogicalBounds(OGLE_Rec* rec, OGLE_Rect* bounds);
  static void SetLogicalHeight(OGLE_Rec* rec, float height);
  static void ScrollTo(OGLE_Rec* rec, float h, float v);
  static void GetText(OGLE_Rec* rec, const char** begin, const char** end);
  static void ReplaceText(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end);
  static float GetLineHeight(OGLE_Rec* rec);
  static float MeasureString(OGLE_Rec* rec, const char* begin, const char* end);
  static int FitStringFwd(OGLE_Rec* rec, const char* begin, const char* end, float width);
  static int FitStringRev(OGLE_Rec* rec, const char* begin, const char* end, float width);
  static void DrawString(OGLE_Rec* rec, const char* begin, const char* end, float x, float y);
  static void DrawSelection(OGLE_Rec* rec, const OGLE_Rect* rect);
  static const char* WordBreak(OGLE_Rec* rec, const char* position, const char* end);
  static const char* MBCS_Next(OGLE_Rec* rec, const char* position);
  static int MBCS_NextPos(OGLE_Rec* rec, int offset);
  static int MBCS_PrevPos(OGLE_Rec* rec, int offset);
};
