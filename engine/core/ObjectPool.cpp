#include "engine/core/ObjectPool.h"

#include <sys/mman.h>

#include <new>

namespace engine {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

// Constant-initialised and trivially destroyed: objects are still let go of while static objects
// are torn down at exit.
struct PoolState {
  FreeBlock* free[ObjectPool::kLargest / ObjectPool::kGrain + 1] = {};
  char* slabNext = nullptr;
  char* slabEnd = nullptr;
};
constinit PoolState g_pool;

// Slabs come straight from the system with their pages mapped in at once: blocks are cut from a
// slab one after the other, so each of its pages is soon written anyway, and one call that maps
// them all costs much less than a page fault at each page's first write.
char* NewSlab() {
  void* slab = ::mmap(nullptr, ObjectPool::kSlab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (slab == MAP_FAILED) throw std::bad_alloc();
  return static_cast<char*>(slab);
}

size_t ClassOf(size_t size) { return (size + ObjectPool::kGrain - 1) / ObjectPool::kGrain; }

}  // namespace

void* ObjectPool::Allocate(size_t size) {
  if (!kPooling || size > kLargest) return ::operator new(size);
  size_t sizeClass = ClassOf(size);
  if (FreeBlock* block = g_pool.free[sizeClass]) {
    g_pool.free[sizeClass] = block->next;
    return block;
  }
  size_t bytes = sizeClass * kGrain;
  if (static_cast<size_t>(g_pool.slabEnd - g_pool.slabNext) < bytes) {
    // What is left of the old slab (less than one block) stays unused.
    g_pool.slabNext = NewSlab();
    g_pool.slabEnd = g_pool.slabNext + kSlab;
  }
  void* block = g_pool.slabNext;
  g_pool.slabNext += bytes;
  return block;
}

void ObjectPool::Release(void* block, size_t size) {
  if (!block) return;
  if (!kPooling || size > kLargest) {
    ::operator delete(block, size);
    return;
  }
  size_t sizeClass = ClassOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = g_pool.free[sizeClass];
  g_pool.free[sizeClass] = freed;
}

}  // namespace engine
