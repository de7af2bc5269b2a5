#pragma once
// The flight-test channel recorder.
class test_class {
 public:
  // Records one sample of the channels of a selection.
  void grab_test(int selection, int flags);

  int selection = -1;  // the selected channel set, negative when none
};

extern test_class test;
