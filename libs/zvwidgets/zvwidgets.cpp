// The widget library that plug-in windows use. No plug-ins are loaded yet,
// so it exports nothing; it exists because the simulator requires it.
