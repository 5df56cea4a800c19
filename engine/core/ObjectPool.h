#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Memory for what a play makes and destroys by the thousand, mostly of a few sizes: scene
// objects and components, step frames and records, kept world poses (through Pooled, below) and
// tweens and child lists (through PoolAllocator). The general heap spends a few hundred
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
  // (g++ names AddressSanitizer with a macro, clang as a feature.)
  static constexpr bool kPooling =
#if defined(__SANITIZE_ADDRESS__)
      false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
      false;
#else
      true;
#endif
#else
      true;
#endif

  static void* Allocate(size_t size);
  static void Release(void* block, size_t size);
};

// A base that gives a type the pool's operator new and delete. Deleting through a virtual
// destructor hands back the size of the whole object. An over-aligned type goes to the general
// heap.
struct Pooled {
  static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) { ObjectPool::Release(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t size, std::align_val_t align) {
    ::operator delete(block, size, align);
  }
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
