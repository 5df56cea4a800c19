#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A block let go of comes back for a size of its step and no other; live blocks never overlap
// and keep what was written to them while others come and go.
TEST(ObjectPoolTest, BlocksComeBackOnlyForTheirOwnSizeAndNeverOverlap) {
  if (!ObjectPool::kPooling) GTEST_SKIP() << "sanitizer build: objects use the general heap";
  void* a = ObjectPool::Allocate(40);
  ObjectPool::Release(a, 40);
  void* other = ObjectPool::Allocate(64);
  EXPECT_NE(other, a) << "a block of another size step";
  void* again = ObjectPool::Allocate(48);
  EXPECT_EQ(again, a) << "40 and 48 bytes share a step";
  ObjectPool::Release(other, 64);
  ObjectPool::Release(again, 48);

  struct Live {
    unsigned char* block;
    size_t size;
    unsigned char fill;
  };
  std::vector<Live> live;
  for (int i = 0; i < 3000; ++i) {
    size_t size = 16 + static_cast<size_t>(i * 37 % 1000);
    auto* block = static_cast<unsigned char*>(ObjectPool::Allocate(size));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    auto fill = static_cast<unsigned char>(i);
    std::memset(block, fill, size);
    live.push_back({block, size, fill});
    if (i % 3 == 2) {  // let go of one in the middle now and then
      Live gone = live[live.size() / 2];
      live.erase(live.begin() + static_cast<long>(live.size() / 2));
      ObjectPool::Release(gone.block, gone.size);
    }
  }
  for (const Live& l : live) {
    for (size_t i = 0; i < l.size; ++i) ASSERT_EQ(l.block[i], l.fill);
  }
  for (const Live& l : live) ObjectPool::Release(l.block, l.size);
}

// Sizes past the largest step, and an object of such a size, take and give back general heap
// memory (a sanitizer or leak checker sees them as usual).
TEST(ObjectPoolTest, LargeBlocksGoToTheGeneralHeap) {
  void* big = ObjectPool::Allocate(ObjectPool::kLargest + 1);
  ASSERT_NE(big, nullptr);
  std::memset(big, 0xab, ObjectPool::kLargest + 1);
  ObjectPool::Release(big, ObjectPool::kLargest + 1);
  ObjectPool::Release(nullptr, 64);
}

class ObjectPoolObjectsTest : public EngineTest {};

struct Small : Component {
  int value = 1;
};
struct Big : Component {
  unsigned char payload[2 * ObjectPool::kLargest] = {};
};

// An object made where a destroyed one was is not the destroyed one through its old handles.
TEST_F(ObjectPoolObjectsTest, AnObjectMadeInADestroyedOnesPlaceIsNotReachedByItsHandles) {
  GameObject* first = GameObject::Create("First");
  Small* firstPart = first->AddComponent<Small>();
  Ref<GameObject> firstRef(first);
  Ref<Small> partRef(firstPart);
  Objects::DestroyImmediate(first);
  Step();  // the memory goes at the end of the frame
  GameObject* second = GameObject::Create("Second");
  Small* secondPart = second->AddComponent<Small>();
  if (ObjectPool::kPooling) {
    EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first)) << "the pool hands the block out again";
    EXPECT_EQ(static_cast<void*>(secondPart), static_cast<void*>(firstPart));
  }
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(partRef);
  EXPECT_EQ(Ref<GameObject>(second).Get(), second);
  Big* big = second->AddComponent<Big>();
  big->payload[sizeof(big->payload) - 1] = 7;
  EXPECT_EQ(second->GetComponent<Big>(), big);
  EXPECT_EQ(secondPart->value, 1);
}

}  // namespace
