#pragma once
// The file and line of a caller, taken as a default argument:
// void f(source_place where = source_place::current()). Both compilers
// evaluate the builtins at the outermost call, as std::source_location
// does, but these need no library support clang 14 lacks.
struct source_place {
  const char* file = "";
  int line = 0;

  static constexpr source_place current(const char* file = __builtin_FILE(), int line = __builtin_LINE())
  {
    return {file, line};
  }
  constexpr const char* file_name() const { return file; }
  constexpr int line_number() const { return line; }
};
