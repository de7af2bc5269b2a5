#pragma once
// Numbered placeholders ("%1:airport%") in translated texts, and the two
// escapes a translation file may hold.
#include <string>
#include <vector>

// Replaces each placeholder %N:name% with N from 1 to count by args[N-1];
// inserted text is never searched again.
std::string UTL_string_sub_x(const std::string& text, int count, const std::string* const* args);
std::string UTL_string_sub(const std::string& text, const std::string& a1);
std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2);
std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3);
std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4);
std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4, const std::string& a5);
std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4, const std::string& a5,
                           const std::string& a6);

// Appends the number of every well-formed placeholder, in order, duplicates
// included.
void UTL_string_check(const std::string& text, std::vector<int>& numbers);

// Turns backslash-r into a carriage return, then backslash-n into a line feed.
void str_unescape(std::string& text);
