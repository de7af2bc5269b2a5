#pragma once
// Binding the simulator to the plug-in manager library and the widget
// library, both loaded at run time from the install folder.
#include <string>

extern void* zvpmDLL;
extern void* widgetDLL;
extern const std::string ZVPMLibName;    // relative to the install folder
extern const std::string WidgetLibName;  // relative to the install folder
extern char gBuildInfoStringSim[256];     // "<build date> <build time>"
// Kept for the plug-in manager's own build text; the simulator never writes it.
extern char gBuildInfoStringZVPM[256];

// Opens a library with every symbol bound at once and visible to libraries
// loaded later; null (after printing the loader's message) on failure.
void* ZVLoadDLL(const char* path);
// The address of an exported symbol, or null; a null library finds nothing.
void* ZVFindSymbol(void* library, const char* symbol);
void ZVUnloadDLL(void* library);

// Loads both libraries from the install folder (with its trailing "/") and
// points the zvpm* globals at the manager's entry points. A library that
// cannot be loaded raises the alert that ends the program.
void ZVPInitializePlugins(const char* install_folder);
