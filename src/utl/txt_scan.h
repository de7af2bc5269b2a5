#pragma once
// Character classes shared by every text scanner of files.

// Space or tab.
inline bool txt_is_blank(char c) { return c == ' ' || c == '\t'; }

// Carriage return or line feed.
inline bool txt_is_line_end(char c) { return c == '\r' || c == '\n'; }

// NUL, carriage return or line feed: where a line's text stops.
inline bool txt_is_eoln(char c) { return c == 0 || txt_is_line_end(c); }

// A blank, NUL, carriage return or line feed: where a word stops.
inline bool txt_is_word_end(char c) { return txt_is_blank(c) || txt_is_eoln(c); }

// The value a character adds as a digit. Nothing checks that it is one:
// "a" counts 49, "." counts -2.
inline int txt_digit(char c) { return static_cast<unsigned char>(c) - '0'; }
