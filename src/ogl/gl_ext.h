#pragma once
// What the driver offers, as the OpenGL capability probe finds it. Only
// the threaded-loading flag exists so far.

class OGL_extensions {
 public:
  // Worker threads may load through shared OpenGL contexts. Set until the
  // probe or a failed loader context clears it.
  int threaded_avail = 1;

  // A worker thread could not get its shared context: threaded loading is
  // switched off for the rest of the run, with one warning.
  void threaded_ogl_failed();
};

extern OGL_extensions glExt;
