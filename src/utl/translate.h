#pragma once
// Every text the user sees is written in English in the code and passes
// through here before it is drawn; the English text is the key.
#include <string>

inline constexpr int translate_STRING = 0;
inline constexpr int translate_GENITIVE = 1;  // the form after 2, 3 and 4 (plural rule 2)

// The translation of key from the table, or key itself.
std::string UTL_translate_string(const std::string& key, int table = translate_STRING);
// The translated singular or plural for the count, by the language's rule.
std::string UTL_translate_plural(int count, const std::string& singular, const std::string& plural);

// Loads the translation file of language 1 to 5; English needs no file.
void UTL_translate_load(int lang);
// Back to English.
void UTL_translate_clear();
