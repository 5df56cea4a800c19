#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/SingletonMB.h"
#include "data/BaseData.h"
#include "data/NakamaStorage.h"
#include "data/RecordTypes.h"
#include "engine/core/Routine.h"

// The save manager: loads one object of every record type at start-up, keeps them for the
// whole run, hands them out by type and saves a record whole whenever asked. It also
// reconciles a cloud copy of a record with the local one.
class DataManager : public SingletonMB<DataManager>, public INakamaStorageMergeHandler {
 public:
  DataManager();
  ~DataManager() override;

  // Developer switch: Get of GameData or EconomyData yields a fresh default object each call.
  // Changes to those are lost; the objects are reused in turn, so memory stays bounded.
  bool debugMode = false;
  // How many debug-mode objects of a type are in use at once: the Get before that many others
  // of the same type gets reset to defaults.
  static constexpr size_t kDebugObjectsPerType = 4;

  // Starts the start-up load (a step across frames). Called once by the start-up sequence.
  void Init();
  // True once every record is loaded and the preference migration has run. False without a
  // manager.
  static bool IsInitComplete();
  // The loaded record of type T, or null when it is not loaded yet or there is no manager.
  template <class T>
  static T* Get() {
    DataManager* manager = Instance();
    if (!manager) return nullptr;
    return static_cast<T*>(manager->Find(std::type_index(typeid(T))));
  }

  // Writes the record's JSON to the record store; the completion runs once it is stored.
  void Save(Game::Scripts::Data::BaseData& data, std::function<void()> onComplete = {});
  // The store's merge handler: dataA local, dataB cloud; the merged JSON.
  std::optional<std::string> Merge(const Game::Scripts::Data::RecordType& dataType, const std::string& dataA,
                                   const std::string& dataB, std::string* error) override;

  NakamaStorage& Storage() { return *storage_; }
  // Takes up another account's copy of a record (the kept account of a merge): the record in
  // use is overwritten in place, so pointers handed out stay valid, and the local file and the
  // cloud version follow it. Without a cloud copy (null) the record starts from defaults.
  void AdoptCloudRecord(const Game::Scripts::Data::RecordType& type, const NakamaStorageObject* cloud);
  // True when the record of T came from a stored copy, false when it started from defaults.
  template <class T>
  bool WasLoadedFromStorage() const {
    return loadedFromStorage_.count(std::type_index(typeid(T))) > 0;
  }

 protected:
  void Awake() override;

 private:
  Game::Scripts::Data::BaseData* Find(std::type_index type);
  engine::Routine InitRoutine();
  void Load(const Game::Scripts::Data::RecordType& type,
            std::function<void(Game::Scripts::Data::BaseData&)> onComplete = {});
  void Deliver(const Game::Scripts::Data::RecordType& type, const NakamaStorage::Text& text);
  // The record of a stored text, field by field; problems are logged against `where`. Null
  // when the text is not a record at all (`error` says why).
  std::unique_ptr<Game::Scripts::Data::BaseData> ReadRecord(const Game::Scripts::Data::RecordType& type,
                                                            const std::string& text, const std::string& where,
                                                            std::string* error, bool* damaged);

  std::unique_ptr<NakamaStorage> storage_;
  std::map<std::type_index, std::unique_ptr<Game::Scripts::Data::BaseData>> records_;
  std::set<std::type_index> loadedFromStorage_;
  // Debug-mode objects per type, handed out in turn (reset to defaults each time); they live as
  // long as the manager, so a pointer handed out never dangles.
  struct DebugObjects {
    std::vector<std::unique_ptr<Game::Scripts::Data::BaseData>> objects;
    size_t next = 0;
  };
  std::map<std::type_index, DebugObjects> debugRecords_;
  bool initStarted_ = false;
  bool initComplete_ = false;
};
