#include "data/RRenDataBackup.h"

namespace Game::Scripts::Data {

// The backup is never reconciled: each device keeps its own.
void RRenDataBackup::Merge(const BaseData& /*other*/) {}

}  // namespace Game::Scripts::Data
