#pragma once
// A small editing engine for wrapped multi-line text with one selection.
// It keeps only the layout (where each line starts), the selection and a
// few flags; the text, fonts, screen and scroll position belong to the
// owner and are reached through sixteen callbacks. Offsets are byte offsets
// into the text that GetText returns; y grows upward.
#include <vector>

struct OGLE_Rec;

// Left, bottom, right, top in the owner's coordinates.
struct OGLE_Rect {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// The owner's side of the engine, in slot order.
struct OGLE_Callbacks {
  // The visible part of the text area.
  void (*GetVisibleBounds)(OGLE_Rec* rec, OGLE_Rect* bounds);
  // The whole text area in the same coordinates: its width is the wrapping
  // width and line 0 lies at its top.
  void (*GetLogicalBounds)(OGLE_Rec* rec, OGLE_Rect* bounds);
  // Told after every layout: line count times line height.
  void (*SetLogicalHeight)(OGLE_Rec* rec, float height);
  // Scroll so that visible left minus logical left is h and visible bottom
  // minus logical bottom is v.
  void (*ScrollTo)(OGLE_Rec* rec, float h, float v);
  void (*GetText)(OGLE_Rec* rec, const char** begin, const char** end);
  // Replace bytes start to end (end excluded); both pointers null deletes.
  void (*ReplaceText)(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end);
  float (*GetLineHeight)(OGLE_Rec* rec);
  float (*MeasureString)(OGLE_Rec* rec, const char* begin, const char* end);
  // Bytes from the beginning that fit within width, on a character boundary.
  int (*FitStringFwd)(OGLE_Rec* rec, const char* begin, const char* end, float width);
  // Bytes at the end that fit within width; the engine never calls it.
  int (*FitStringRev)(OGLE_Rec* rec, const char* begin, const char* end, float width);
  // Left edge at x, the line's bottom at y.
  void (*DrawString)(OGLE_Rec* rec, const char* begin, const char* end, float x, float y);
  // Fill the rectangle; zero width is the caret.
  void (*DrawSelection)(OGLE_Rec* rec, const OGLE_Rect* rect);
  // The end of the word that begins at position: its first whitespace byte
  // after it, or end.
  const char* (*WordBreak)(OGLE_Rec* rec, const char* position, const char* end);
  // The first byte of the character after the one at position.
  const char* (*MBCS_Next)(OGLE_Rec* rec, const char* position);
  int (*MBCS_NextPos)(OGLE_Rec* rec, int offset);
  // May go below 0 at offset 0; the engine clamps.
  int (*MBCS_PrevPos)(OGLE_Rec* rec, int offset);
};

struct OGLE_Rec {
  OGLE_Callbacks cb{};
  void* ref = nullptr;
  // Offset of each laid-out line's first byte; entry 0 is 0.
  std::vector<int> line_starts;
  int sel_start = 0;
  int sel_end = 0;
  // 1 when the end of the selection is the end that moves, 0 for its start.
  int active_end = 1;
  // Horizontal position kept across vertical moves; -1 when none.
  float goal_x = -1.0f;
};

// Key codes of the engine (other bytes are typed).
inline constexpr unsigned char OGLE_key_backspace = 8;
inline constexpr unsigned char OGLE_key_left = 28;
inline constexpr unsigned char OGLE_key_right = 29;
inline constexpr unsigned char OGLE_key_up = 30;
inline constexpr unsigned char OGLE_key_down = 31;

// The owner lays a new record out with OGLE_Repaginate before drawing.
OGLE_Rec* OGLE_Create(const OGLE_Callbacks* callbacks, void* ref);
void OGLE_Destroy(OGLE_Rec* rec);  // null is ignored
void* OGLE_GetRef(OGLE_Rec* rec);
void OGLE_GetSelection(OGLE_Rec* rec, int* start, int* end);  // either may be null
// Ends out of order are swapped (flipping the active end), then clamped to
// the text. Neither scrolls nor touches the goal column.
void OGLE_SetSelection(OGLE_Rec* rec, int start, int end);

void OGLE_Repaginate(OGLE_Rec* rec);
// Replaces a range, keeping the selection on the same text, and lays out
// again; no scrolling.
void OGLE_ReplaceText(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end);
void OGLE_Draw(OGLE_Rec* rec, int draw_caret);
// Scrolls the active end of the selection into view.
void OGLE_RevealSelection(OGLE_Rec* rec);

void OGLE_Click(OGLE_Rec* rec, float x, float y, int extend);
void OGLE_Drag(OGLE_Rec* rec, float x, float y);
void OGLE_Key(OGLE_Rec* rec, unsigned char key, int shift);
// One typed character as count bytes (UTF-8 from the widget toolkit).
void OGLE_Key_MBCS(OGLE_Rec* rec, int count, const char* bytes, int shift);

// Steps of the operations above.
int OGLE_CoordToCharPos(OGLE_Rec* rec, float x, float y);
// Moves offset by line_delta lines at the goal column; a goal of -1 is
// first set to the offset's own column.
int OGLE_CharPosVerticalAdjust(OGLE_Rec* rec, int offset, int line_delta, float* goal);
void OGLE_RepaginateInternal(OGLE_Rec* rec);
