/*
 * Binds one engine record to one object for the object's whole life. Calls enter the engine
 * through the public methods and come back through the private static functions, which use self to
 * reach the protected virtual methods. Construction leaves the layout empty, so the derived class
 * calls Repaginate once its text and bounds can be asked for, and again whenever the wrapping
 * width or the text measurements change.
 */
#pragma once
// The text-edit engine as a base class: the owner derives from OGLE and
// implements the sixteen callbacks as virtual methods.
#include "utl/text_edit.h"

class OGLE {
 public:
  OGLE();
  virtual ~OGLE();
  // A copy would share mRec, so two destructors would delete the same record, and its callbacks
  // would still reach the first object.
  OGLE(const OGLE&) = delete;
  OGLE& operator=(const OGLE&) = delete;

  void Draw(int draw_caret);
  void Repaginate();
  void DoReplaceText(int start, int end, const char* new_begin, const char* new_end);
  void RevealSelection();
  void Click(float x, float y, int extend);
  void Drag(float x, float y);
  void Key(unsigned char key, int shift);
  // A single byte is handled as in Key, so backspace and the arrow codes work here too; longer
  // sequences are typed as text.
  void Key_MBCS(int count, const char* bytes, int shift);
  void SetSelection(int start, int end);
  void GetSelection(int* start, int* end);

 protected:
  // Apart from ReplaceText, these may run while the engine holds pointers obtained from GetText,
  // so an override that changed or moved the text would leave those pointers dangling.
  virtual void GetVisibleBounds(OGLE_Rect* bounds) = 0;
  virtual void GetLogicalBounds(OGLE_Rect* bounds) = 0;
  virtual void SetLogicalHeight(float height) = 0;
  virtual void ScrollTo(float h, float v) = 0;
  virtual void GetText(const char** begin, const char** end) = 0;
  virtual void ReplaceText(int start, int end, const char* new_begin, const char* new_end) = 0;
  virtual float GetLineHeight() = 0;
  virtual float MeasureString(const char* begin, const char* end) = 0;
  virtual int FitStringFwd(const char* begin, const char* end, float width) = 0;
  virtual int FitStringRev(const char* begin, const char* end, float width) = 0;
  virtual void DrawString(const char* begin, const char* end, float x, float y) = 0;
  virtual void DrawSelection(const OGLE_Rect* rect) = 0;
  virtual const char* WordBreak(const char* position, const char* end) = 0;
  virtual const char* MBCS_Next(const char* position) = 0;
  virtual int MBCS_NextPos(int offset) = 0;
  virtual int MBCS_PrevPos(int offset) = 0;

 private:
  static void GetVisibleBoundsCB(OGLE_Rec* rec, OGLE_Rect* bounds);
  static void GetLogicalBoundsCB(OGLE_Rec* rec, OGLE_Rect* bounds);
  static void SetLogicalHeightCB(OGLE_Rec* rec, float height);
  static void ScrollToCB(OGLE_Rec* rec, float h, float v);
  static void GetTextCB(OGLE_Rec* rec, const char** begin, const char** end);
  static void ReplaceTextCB(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end);
  static float GetLineHeightCB(OGLE_Rec* rec);
  static float MeasureStringCB(OGLE_Rec* rec, const char* begin, const char* end);
  static int FitStringFwdCB(OGLE_Rec* rec, const char* begin, const char* end, float width);
  static int FitStringRevCB(OGLE_Rec* rec, const char* begin, const char* end, float width);
  static void DrawStringCB(OGLE_Rec* rec, const char* begin, const char* end, float x, float y);
  static void DrawSelectionCB(OGLE_Rec* rec, const OGLE_Rect* rect);
  static const char* WordBreakCB(OGLE_Rec* rec, const char* position, const char* end);
  static const char* MBCS_NextCB(OGLE_Rec* rec, const char* position);
  static int MBCS_NextPosCB(OGLE_Rec* rec, int offset);
  static int MBCS_PrevPosCB(OGLE_Rec* rec, int offset);

  // The constructor stored an OGLE pointer as void, so the cast must go back to OGLE and not to a
  // derived class, whose address can differ.
  static OGLE* self(OGLE_Rec* rec) { return static_cast<OGLE*>(OGLE_GetRef(rec)); }

  OGLE_Rec* mRec;
};
