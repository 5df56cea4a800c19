#pragma once

#include <cstddef>

namespace engine {

// Memory for scene objects and components (Object's own operator new and delete) and for tweens
// (PoolAllocator, below). A play makes and destroys them by the thousand, mostly of a few sizes; the general heap spends a few hundred
// instructions on each such block, this pool a few: each size (in steps of 16 bytes, up to
// kLargest) keeps the blocks let go of in a list of its own and hands them out again, and new
// blocks are cut one after the other from slabs taken from the system. Blocks are never given
// back. Larger objects, and every object in a sanitizer build (so that it still sees each
// object's own lifetime and leaks), go to the general heap. Main thread only, as the objects
// themselves are (their handle table is too).
class ObjectPool {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargest = 1024;
  static constexpr size_t kSlab = 64 * 1024;

  // False in a sanitizer build: every block then comes from the general heap.
  static constexpr bool kPooling =
#if defined(__SANITIZE_ADDRESS__)
      false;
#else
      true;
#endif

  static void* Allocate(size_t size);
  static void Release(void* block, size_t size);
};

// The pool as an allocator, for std::allocate_shared: a shared block goes back to the pool when
// its last handle, weak ones included, has gone.
template <class T>
struct PoolAllocator {
  static_assert(alignof(T) <= ObjectPool::kGrain, "the pool's blocks are aligned to its grain");
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
  void deallocate(T* block, size_t n) { ObjectPool::Release(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine
