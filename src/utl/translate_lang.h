#pragma once
// The languages the program can speak, those this install offers, and the
// one to start in.
#include <string>
#include <vector>

inline constexpr int lang_count = 6;
inline constexpr int lang_english = 0;

struct lang_info {
  const char* button;  // the name shown on the language's button, UTF-8
  const char* folder;
  const char* file;    // install-relative translation file; null for English
  const char* code;
  int plural_rule;     // 0: singular up to 1, 1: singular for 1 only, 2: three forms
};

// Indexed by language number, the number stored in the language preference.
extern const lang_info kLangInfo[lang_count];

// The language's widget label: a bar and the name ("|Deutsch"); empty for a
// number outside 0 to 5.
std::string UTL_lang_get_button(int lang);

// The language numbers offered by "text/lang.txt", read on the first call;
// all six when the file is missing, bad or names none.
void UTL_lang_get_languages(std::vector<int>& out);

// The language to use when no preference exists, or -1 when the caller has
// to choose.
int UTL_get_default_language();
