#pragma once

class SignalHub;

// Base of every signal. A signal that goes away leaves no record behind in the hub's owner map.
class ABaseSignal {
 public:
  ABaseSignal() = default;
  ABaseSignal(const ABaseSignal&) = delete;
  ABaseSignal& operator=(const ABaseSignal&) = delete;
  virtual ~ABaseSignal();

 protected:
  friend class SignalHub;
  // Empties the handler list, whoever subscribed (used by SignalHub::RemoveAllListeners).
  virtual void RemoveAllListeners() = 0;
};
