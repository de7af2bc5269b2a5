#pragma once
// The text file and checklist that the simulator shows on request.

inline constexpr int chec_text_file = 2106;
inline constexpr int chec_checklist = 2109;

class chec_class {
 public:
  // Lets the user choose a text file (2106) or checklist (2109) and loads
  // it; any other id does nothing. The dialog and the reader come with the
  // lists' display; until then the request is only kept.
  void grab_list(int id);

  int last_request = 0;  // the id of the last accepted request, 0 before any
};

extern chec_class chec;
