/*
 * Keeps the unlocked skin ids as one saved list, which merging only extends.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/RecordJson.h"

namespace Game::Scripts::Data {

// Unlocked skin ids.
class SkinsData final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "SkinsData";

  std::vector<int> SkinsUnlockedIds;

  // The union of the two lists.
  void Merge(const BaseData& other) override;
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  template <class V>
  void Fields(V& v) {
    // This text is the key in the saved JSON; under another name, lists already stored would not
    // be found.
    v("SkinsUnlockedIds", SkinsUnlockedIds);
  }
};

}  // namespace Game::Scripts::Data
