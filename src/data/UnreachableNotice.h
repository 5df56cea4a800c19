#pragma once

// A server that cannot be reached is the normal state of a desktop offline: it is worth one
// warning, and another only after the server has answered in between.
class UnreachableNotice {
 public:
  // True for the first failure since the last answer: that one is logged.
  bool ShouldLog() {
    bool first = !noted_;
    noted_ = true;
    return first;
  }
  void Answered() { noted_ = false; }

 private:
  bool noted_ = false;
};
