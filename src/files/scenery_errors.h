#pragma once
// Reports of problems in scenery data. A non-fatal report logs one line and
// alerts the user once per package; a fatal one logs and ends the program,
// except in a package under "Custom Scenery": third-party data never ends
// the program, its fatal faults are non-fatal reports and the caller leaves
// out what was bad. Safe from any thread.
#include <cstdarg>
#include <string>

class xmap_class;

// Longest formatted message; longer ones are cut.
inline constexpr int dsf_error_message_max = 4095;

// The form that does the work; line_num -1 for none.
void __DSF_NonFatalError(const char* src_file, int src_line, const char* path, int line_num,
                         const char* fmt, va_list args);
// The scanner's file and its current line.
void __DSF_NonFatalError(const char* src_file, int src_line, const xmap_class& scanner,
                         const char* fmt, ...) __attribute__((format(printf, 4, 5)));
void __DSF_NonFatalError(const char* src_file, int src_line, const std::string& path,
                         const char* fmt, ...) __attribute__((format(printf, 4, 5)));
void __DSF_NonFatalError(const char* src_file, int src_line, const char* path,
                         const char* fmt, ...) __attribute__((format(printf, 4, 5)));

// Logs and ends the program through the fatal alert; for a file of a
// custom package, a non-fatal report that returns.
void __DSF_FatalError(const char* src_file, int src_line, const char* path,
                      const char* fmt, ...) __attribute__((format(printf, 4, 5)));

// A fault with an alert of its own: in the install's data the four lines
// become a fatal alert (t_exit); for a file of a custom package they are
// joined into a non-fatal report against the file and line (-1 for none)
// and the call returns.
void __DSF_PackageFault(const char* src_file, int src_line, const std::string& path, int line_num,
                        const std::string& line1, const std::string& line2, const std::string& line3,
                        const std::string& line4);

#define DSF_NonFatalError(...) __DSF_NonFatalError(__FILE__, __LINE__, __VA_ARGS__)
#define DSF_FatalError(...) __DSF_FatalError(__FILE__, __LINE__, __VA_ARGS__)
#define DSF_PackageFault(...) __DSF_PackageFault(__FILE__, __LINE__, __VA_ARGS__)

// The package a data file belongs to: the first package in priority order
// whose path and the file's path agree over the shorter length; -1 if none.
int DSF_attribute_path(const std::string& path);
