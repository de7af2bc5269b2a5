/*
 * Connects the engine's plain functions to a C++ object in both directions. Public methods hand
 * their arguments and the record to the engine; when the engine needs text, measurements or
 * drawing, it calls a static function from its table, which finds the object through the record
 * and calls the matching virtual method. One call can therefore come back several times before it
 * returns: a typed key may lead to ReplaceText, SetLogicalHeight and ScrollTo.
 */
#include "utl/text_edit_class.h"

OGLE::OGLE()
{
  // The table is filled by position, so the order must follow the fields of OGLE_Callbacks.
  // Neighbours with the same signature, such as FitStringFwdCB and FitStringRevCB, could be
  // swapped without a compile error.
  const OGLE_Callbacks table{&GetVisibleBoundsCB, &GetLogicalBoundsCB, &SetLogicalHeightCB, &ScrollToCB,
                             &GetTextCB,          &ReplaceTextCB,      &GetLineHeightCB,    &MeasureStringCB,
                             &FitStringFwdCB,     &FitStringRevCB,     &DrawStringCB,       &DrawSelectionCB,
                             &WordBreakCB,        &MBCS_NextCB,        &MBCS_NextPosCB,     &MBCS_PrevPosCB};
  // OGLE_Create copies the table, so a local is enough. It makes no callbacks, which matters
  // because the derived part does not exist yet and the virtual methods are still pure.
  mRec = OGLE_Create(&table, this);
}

OGLE::~OGLE() { OGLE_Destroy(mRec); }

void OGLE::Draw(int draw_caret) { OGLE_Draw(mRec, draw_caret); }
void OGLE::Repaginate() { OGLE_Repaginate(mRec); }
// The engine shifts the selection, calls back into the virtual ReplaceText for the text itself and
// lays out again. Calling ReplaceText directly would leave the selection and the line starts
// behind.
void OGLE::DoReplaceText(int start, int end, const char* new_begin, const char* new_end)
{
  OGLE_ReplaceText(mRec, start, end, new_begin, new_end);
}
void OGLE::RevealSelection() { OGLE_RevealSelection(mRec); }
void OGLE::Click(float x, float y, int extend) { OGLE_Click(mRec, x, y, extend); }
void OGLE::Drag(float x, float y) { OGLE_Drag(mRec, x, y); }
void OGLE::Key(unsigned char key, int shift) { OGLE_Key(mRec, key, shift); }
void OGLE::Key_MBCS(int count, const char* bytes, int shift) { OGLE_Key_MBCS(mRec, count, bytes, shift); }
void OGLE::SetSelection(int start, int end) { OGLE_SetSelection(mRec, start, end); }
void OGLE::GetSelection(int* start, int* end) { OGLE_GetSelection(mRec, start, end); }

void OGLE::GetVisibleBoundsCB(OGLE_Rec* rec, OGLE_Rect* bounds) { self(rec)->GetVisibleBounds(bounds); }
void OGLE::GetLogicalBoundsCB(OGLE_Rec* rec, OGLE_Rect* bounds) { self(rec)->GetLogicalBounds(bounds); }
void OGLE::SetLogicalHeightCB(OGLE_Rec* rec, float height) { self(rec)->SetLogicalHeight(height); }
void OGLE::ScrollToCB(OGLE_Rec* rec, float h, float v) { self(rec)->ScrollTo(h, v); }
void OGLE::GetTextCB(OGLE_Rec* rec, const char** begin, const char** end) { self(rec)->GetText(begin, end); }
void OGLE::ReplaceTextCB(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end)
{
  self(rec)->ReplaceText(start, end, new_begin, new_end);
}
float OGLE::GetLineHeightCB(OGLE_Rec* rec) { return self(rec)->GetLineHeight(); }
float OGLE::MeasureStringCB(OGLE_Rec* rec, const char* begin, const char* end)
{
  return self(rec)->MeasureString(begin, end);
}
int OGLE::FitStringFwdCB(OGLE_Rec* rec, const char* begin, const char* end, float width)
{
  return self(rec)->FitStringFwd(begin, end, width);
}
int OGLE::FitStringRevCB(OGLE_Rec* rec, const char* begin, const char* end, float width)
{
  return self(rec)->FitStringRev(begin, end, width);
}
void OGLE::DrawStringCB(OGLE_Rec* rec, const char* begin, const char* end, float x, float y)
{
  self(rec)->DrawString(begin, end, x, y);
}
void OGLE::DrawSelectionCB(OGLE_Rec* rec, const OGLE_Rect* rect) { self(rec)->DrawSelection(rect); }
const char* OGLE::WordBreakCB(OGLE_Rec* rec, const char* position, const char* end)
{
  return self(rec)->WordBreak(position, end);
}
const char* OGLE::MBCS_NextCB(OGLE_Rec* rec, const char* position) { return self(rec)->MBCS_Next(position); }
int OGLE::MBCS_NextPosCB(OGLE_Rec* rec, int offset) { return self(rec)->MBCS_NextPos(offset); }
int OGLE::MBCS_PrevPosCB(OGLE_Rec* rec, int offset) { return self(rec)->MBCS_PrevPos(offset); }
