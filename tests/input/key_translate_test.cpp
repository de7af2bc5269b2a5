// gtest first: the X headers define None.
#include <gtest/gtest.h>

#include <X11/X.h>
#include <X11/keysym.h>

#include "input/key_codes.h"
#include "input/keys.h"

namespace {

// One row: the fields from type to typed go into KEY_translate, and vkey, ch and flags are the
// expected event. A typed value of 0 means the input method gave no character.
struct key_case {
  const char* what;
  int type;
  unsigned int state;
  unsigned int keycode;
  KeySym sym0, sym1;
  int typed;
  int vkey, ch, flags;
};

TEST(KeyTranslate, TableOfKeys)
{
  // The flags add 8 for a press or 16 for a release to the modifiers: 9 is a press with Shift, 20
  // a release with Ctrl. Function keys count up from F1, so F24 is 112 + 23 = 135, with character
  // 0x3E + 23 = 0x55.
  const key_case cases[] = {
      {"plain letter", KeyPress, 0, 38, XK_a, XK_A, 0, 65, 'a', 8},
      {"shifted letter takes the shifted symbol", KeyPress, ShiftMask, 38, XK_a, XK_A, 0, 65, 'A', 9},
      {"input method character wins", KeyPress, 0, 26, XK_e, XK_E, 0xE9, 69, 0xE9, 8},
      {"release with control", KeyRelease, ControlMask, 38, XK_a, XK_A, 0, 65, 'a', 20},
      {"alt is option", KeyPress, Mod1Mask, 38, XK_a, XK_A, 0, 65, 'a', 10},
      {"caps lock is ignored", KeyPress, LockMask, 38, XK_a, XK_A, 0, 65, 'a', 8},
      {"arrow types its control character", KeyPress, 0, 113, XK_Left, NoSymbol, 0, 37, 28, 8},
      {"keypad home is keypad 7", KeyPress, 0, 79, XK_KP_Home, XK_KP_7, 0, 103, '7', 8},
      {"keypad delete is keypad point", KeyPress, 0, 91, XK_KP_Delete, XK_KP_Decimal, 0, 110, '.', 8},
      {"function key", KeyPress, 0, 67, XK_F1, NoSymbol, 0, 112, 0x3E, 8},
      {"F24 is the last one", KeyPress, 0, 200, XK_F24, NoSymbol, 0, 135, 0x55, 8},
      {"return", KeyPress, 0, 36, XK_Return, NoSymbol, 0, 13, 13, 8},
      {"keypad enter", KeyPress, 0, 104, XK_KP_Enter, NoSymbol, 0, 188, 0x0D, 8},
      {"bracket through the character table", KeyPress, 0, 35, XK_bracketright, XK_braceright, 0, 178, ']', 8},
      {"shifted digit keeps its key", KeyPress, ShiftMask, 10, XK_1, XK_exclam, 0, 49, '!', 9},
      {"unknown key, low key code", KeyPress, 0, 20, 0x1008FF11, NoSymbol, 0, 25, 0x11, 8},
      {"unknown key, high key code", KeyPress, 0, 122, 0x1008FF11, NoSymbol, 0, 233, 0x11, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const key_event k = KEY_translate(c.type, c.state, c.keycode, c.sym0, c.sym1, c.typed);
    EXPECT_EQ(k.vkey, c.vkey);
    EXPECT_EQ(k.ch, c.ch);
    EXPECT_EQ(k.flags, c.flags);
  }
}

TEST(KeyTranslate, SpareCodesNeverCollideWithNamedKeys)
{
  // Spare codes below the list's length fill the unnamed gaps; above it
  // they start past the last named key.
  EXPECT_EQ(KEY_spare_vkey(0), 1);
  // Codes 1 to 7 lie below the first named key, 8, so index 7 is the eighth spare code and has to
  // skip ahead to 10.
  EXPECT_EQ(KEY_spare_vkey(7), 10);
  EXPECT_EQ(KEY_spare_vkey(78), 175);
  // Key code 79 is the first one past the list. With 189 as the last named key, code 122 gives 190
  // + (122 - 79) = 233, as in the table above.
  EXPECT_EQ(KEY_spare_vkey(79), max_named_vkey + 1);
}

TEST(KeyTranslate, LockAndModifierSymbolsMakeNoKey)
{
  for (KeySym s : {XK_Shift_L, XK_Hyper_R, XK_Caps_Lock, XK_Num_Lock, XK_Scroll_Lock, XK_Shift_Lock})
    EXPECT_TRUE(KEY_is_modifier_sym(s)) << s;
  // Level 3 Shift and Menu are not treated as modifiers, so they still make key events.
  for (KeySym s : {XK_a, XK_Return, XK_ISO_Level3_Shift, XK_Menu}) EXPECT_FALSE(KEY_is_modifier_sym(s)) << s;
}

TEST(KeyTranslate, CharactersOfSymbols)
{
  EXPECT_EQ(KEY_char_for_sym(XK_a), 'a');
  EXPECT_EQ(KEY_char_for_sym(XK_eacute), 0xE9);
  // Symbols of the form 0x01000000 plus a code point stand for that Unicode character.
  EXPECT_EQ(KEY_char_for_sym(0x010020AC), 0x20AC);
  EXPECT_EQ(KEY_char_for_sym(XK_Left), 0);
}

}  // namespace
