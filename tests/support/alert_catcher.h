#pragma once
// Captures alerts for the life of the object. Warnings are recorded and
// return to the caller; fatal kinds are recorded and thrown as
// alert_catcher::fatal so the code under test unwinds instead of exiting.
#include <stdexcept>
#include <vector>

#include "shell/alerts.h"

class alert_catcher {
 public:
  struct fatal : std::runtime_error {
    explicit fatal(const alert_message& m) : std::runtime_error(m.lines[0]), message(m) {}
    alert_message message;
  };

  alert_catcher();
  ~alert_catcher();

  const std::vector<alert_message>& alerts() const { return alerts_; }

 private:
  std::vector<alert_message> alerts_;
};
