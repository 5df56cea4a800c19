#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/RecordJson.h"
#include "data/RoomData.h"

namespace Game::Scripts::Data {

// The saved backup copy of the rooms; loaded and saved like the others, never merged.
class RRenDataBackup final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "RRenDataBackup";

  std::vector<RoomData> RoomsBackup;
  int BackupPaint = 0;
  int BackupCurrentRoom = 0;

  void Merge(const BaseData& other) override;
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  template <class V>
  void Fields(V& v) {
    v("RoomsBackup", RoomsBackup);
    v("BackupPaint", BackupPaint);
    v("BackupCurrentRoom", BackupCurrentRoom);
  }
};

}  // namespace Game::Scripts::Data
