#include "engine/core/ObjectPool.h"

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
    g_pool.slabNext = static_cast<char*>(::operator new(kSlab));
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
