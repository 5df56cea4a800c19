#pragma once

#include <cstdint>

namespace engine {

// Counts the instances of the class that holds one as a member: how many were ever made (copies
// included) and how many are still in memory. A widget type that is rare lets a search for it
// stop early: none made since an object was last searched, or none at all, means none there.
template <class Owner>
class InstanceCensus {
 public:
  InstanceCensus() {
    ++made_;
    ++alive_;
  }
  InstanceCensus(const InstanceCensus&) : InstanceCensus() {}
  InstanceCensus& operator=(const InstanceCensus&) { return *this; }
  ~InstanceCensus() { --alive_; }

  static uint64_t made() { return made_; }
  static uint64_t alive() { return alive_; }

 private:
  static inline uint64_t made_ = 0;
  static inline uint64_t alive_ = 0;
};

}  // namespace engine
