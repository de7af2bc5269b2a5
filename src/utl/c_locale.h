#pragma once
// Numbers in files are printed and parsed in the C locale whatever locale
// the user runs under. The C library's printf and strtod follow the calling
// thread's locale, so these switch only that thread, only for one call.
#include <locale.h>

// The "C" locale, made once.
locale_t utl_c_locale();

// Puts the calling thread in the C locale for its lifetime.
class c_locale_scope {
 public:
  c_locale_scope() : saved_(uselocale(utl_c_locale())) {}
  ~c_locale_scope() { uselocale(saved_); }
  c_locale_scope(const c_locale_scope&) = delete;
  c_locale_scope& operator=(const c_locale_scope&) = delete;

 private:
  locale_t saved_;
};

// atof and atoi, independent of the locale: the longest number at the start
// of the text, 0 when there is none.
double utl_atof(const char* text);
int utl_atoi(const char* text);
