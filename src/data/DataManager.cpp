/*
 * Keeps one live object per record type and moves records between memory, local storage and the
 * cloud. Init starts a coroutine that waits for the session, prepares the storage, loads the
 * records and migrates them; IsInitComplete turns true only after that. Stored and cloud text is
 * parsed by ReadRecord, which keeps the readable fields of a damaged record. When nothing can be
 * read, Deliver and AdoptCloudRecord fall back to defaults, while Merge gives up and returns
 * nothing.
 */
#include "data/DataManager.h"

#include "data/DataMigration.h"
#include "data/EconomyData.h"
#include "data/EncryptionMigration.h"
#include "data/GameData.h"
#include "data/NakamaManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace {
constexpr engine::LogTag kLogTag{"DATA"};
}  // namespace

using Game::Scripts::Data::BaseData;
using Game::Scripts::Data::RecordType;
using Game::Scripts::Data::RecordTypes;

DataManager::DataManager() : storage_(std::make_unique<NakamaStorage>()) {}

DataManager::~DataManager() = default;

void DataManager::Awake() { engine::Objects::DontDestroyOnLoad(gameObject()); }

// Also false while no manager exists, so it can be polled early.
bool DataManager::IsInitComplete() {
  DataManager* manager = Instance();
  return manager && manager->initComplete_;
}

BaseData* DataManager::Find(std::type_index type) {
  // In debug mode these two types give a default-valued object on each call, not the live record,
  // so changes made through one result do not show in the next.
  if (debugMode && (type == typeid(Game::Scripts::Data::EconomyData) || type == typeid(Game::Scripts::Data::GameData))) {
    const RecordType* recordType = RecordTypes::Find(type);
    DebugObjects& pool = debugRecords_[type];
    std::unique_ptr<BaseData> fresh = recordType->create();
    if (pool.objects.size() < kDebugObjectsPerType) {
      pool.objects.push_back(std::move(fresh));
      return pool.objects.back().get();
    }
    // A full pool is reused in turn. If the limit were 3 and next 0, the fourth call would reset
    // object 0 and the fifth object 1. An earlier pointer keeps its address, but its contents
    // return to defaults when its turn comes.
    BaseData* reused = pool.objects[pool.next].get();
    pool.next = (pool.next + 1) % pool.objects.size();
    recordType->assign(*reused, *fresh);
    return reused;
  }
  auto it = records_.find(type);
  return it == records_.end() ? nullptr : it->second.get();
}

void DataManager::Init() {
  if (initStarted_) {
    engine::Log::Warning(kLogTag, "DataManager.Init called twice; ignored");
    return;
  }
  // Set before the coroutine starts, so a second call is refused while the first is still waiting.
  initStarted_ = true;
  StartCoroutine(InitRoutine(), "Init");
}

engine::Routine DataManager::InitRoutine() {
  // Cloud or local records are chosen once the session's first attempt has ended. Without a
  // session manager at all the records stay local.
  NakamaServer* server = nullptr;
  if (NakamaManager* nakama = NakamaManager::Instance()) {
    server = nakama->server.get();
    co_await engine::WaitUntil{[server] { return server->IsInitFinished(); }};
  } else {
    engine::Log::Info(kLogTag, "no backend session; records are kept on this device only");
  }
  storage_->Init(server, this);
  // An interrupted write qualifies only when its type is known and the text reads without a single
  // field problem. Loading is more lenient and accepts a record with bad fields.
  storage_->RecoverInterruptedWrites([](std::string_view key, const std::string& text) {
    const RecordType* type = RecordTypes::Find(key);
    std::vector<std::string> problems;
    return type && type->recover(text, &problems, nullptr) && problems.empty();
  });
  // Comes before the loads, so they read what the migration leaves behind.
  EncryptionMigration().CheckMigration(storage_->DeviceId());
  for (const RecordType& type : RecordTypes::All()) Load(type);
  // Reads may complete later through their callbacks. Counting works because Deliver stores an
  // entry under the type's key in every case, defaults included.
  co_await engine::WaitUntil{[this] { return records_.size() >= RecordTypes::All().size(); }};
  // Runs with all records in memory and before the flag is set, so code waiting for IsInitComplete
  // sees migrated data.
  DataMigration::CheckMigration();
  initComplete_ = true;
}

// The read's callback keeps a reference to the type, which must outlive the read. onComplete runs
// after Deliver, so the record exists by then, possibly with default values.
void DataManager::Load(const RecordType& type, std::function<void(BaseData&)> onComplete) {
  storage_->Read(type, [this, &type, onComplete](NakamaStorage::Text text) {
    Deliver(type, text);
    if (onComplete) onComplete(*records_[type.type]);
  });
}

// Null means that nothing could be recovered. A record with one bad field is still returned, with
// damaged set to true, so a caller can use it and still preserve the faulty source.
std::unique_ptr<BaseData> DataManager::ReadRecord(const RecordType& type, const std::string& text,
                                                  const std::string& where, std::string* error, bool* damaged) {
  std::vector<std::string> problems;
  std::unique_ptr<BaseData> record = type.recover(text, &problems, error);
  if (damaged) *damaged = !record || !problems.empty();
  if (!record) return nullptr;
  // One bad field costs the player that field only, not the whole record.
  for (const std::string& problem : problems) {
    engine::Log::Error(kLogTag, type.FullName() + " json parse error\n" + problem + " in " + where +
                       "; the other fields are kept");
  }
  return record;
}

void DataManager::Deliver(const RecordType& type, const NakamaStorage::Text& text) {
  if (text && !text->empty()) {
    std::string error;
    bool damaged = false;
    std::unique_ptr<BaseData> record = ReadRecord(type, *text, storage_->GetFilePath(type.name), &error, &damaged);
    // Done for partly readable text as well, because the next save writes the whole record and the
    // unreadable fields would be lost.
    if (damaged) storage_->KeepCorruptFileAside(type.name);
    if (record) {
      // The previous object is destroyed here, so pointers to it must not be kept across a reload.
      records_[type.type] = std::move(record);
      loadedFromStorage_.insert(type.type);
      engine::Log::Info(kLogTag, type.FullName() + " loaded from NakamaStorage");
      return;
    }
    engine::Log::Error(kLogTag, type.FullName() + " json parse error\n" + error + " in " +
                       storage_->GetFilePath(type.name) + "; the record starts from its defaults");
  }
  // Reached for missing, empty and unreadable text alike. Removing the type from
  // loadedFromStorage_ marks the record as made from defaults.
  records_[type.type] = type.create();
  loadedFromStorage_.erase(type.type);
}

void DataManager::Save(BaseData& data, std::function<void()> onComplete) {
  // Looks up the dynamic type, so a record passed as its base class is still found.
  const RecordType* type = RecordTypes::Find(std::type_index(typeid(data)));
  if (!type) {
    engine::Log::Error(kLogTag, data.FullTypeName() + " is not a record type; not saved");
    return;
  }
  std::string fullName = type->FullName();
  // The JSON is made now; changes to the record after this call need another save.
  storage_->Write(*type, data.ToJson(), [fullName, onComplete] {
    engine::Log::Info("[DATA]" + fullName + " saved to NakamaStorage");
    if (onComplete) onComplete();
  });
}

// The cloud copy wins outright: a null, empty or unreadable one resets the record to defaults
// instead of keeping the local values.
void DataManager::AdoptCloudRecord(const RecordType& type, const NakamaStorageObject* cloud) {
  std::unique_ptr<BaseData> adopted;
  std::string error;
  if (cloud && !cloud->value.empty()) adopted = ReadRecord(type, cloud->value, "the cloud copy", &error, nullptr);
  if (cloud && !cloud->value.empty() && !adopted) {
    engine::Log::Error(kLogTag, type.FullName() + " json parse error\n" + error);
  }
  if (!adopted) adopted = type.create();
  auto it = records_.find(type.type);
  if (it == records_.end()) {
    records_[type.type] = std::move(adopted);
  } else {
    // Assigned in place so that pointers to the live record stay valid.
    type.assign(*it->second, *adopted);
  }
  // The text is made again from the adopted object, so it holds what memory holds; the version is
  // empty when there is no cloud copy.
  storage_->AdoptCloudCopy(type, records_[type.type]->ToJson(), cloud ? cloud->version : std::string());
}

std::optional<std::string> DataManager::Merge(const RecordType& dataType, const std::string& dataA,
                                              const std::string& dataB, std::string* error) {
  engine::Log::Info(kLogTag, dataType.FullName() + " merging!");
  std::unique_ptr<BaseData> local = ReadRecord(dataType, dataA, storage_->GetFilePath(dataType.name), error, nullptr);
  // Read only if the local text was readable, so error keeps the first failure.
  std::unique_ptr<BaseData> cloud = local ? ReadRecord(dataType, dataB, "the cloud copy", error, nullptr) : nullptr;
  if (!local || !cloud) return std::nullopt;
  if (!local->CanMerge(error)) return std::nullopt;
  local->Merge(*cloud);
  BaseData* result = local.get();
  auto it = records_.find(dataType.type);
  if (it != records_.end()) {
    // The live object can differ from dataA, so it takes in the merged copy in place and supplies
    // the returned JSON. Without a live object the merged copy supplies it. Nothing is written to
    // storage here.
    it->second->Merge(*local);
    result = it->second.get();
  }
  return result->ToJson();
}
