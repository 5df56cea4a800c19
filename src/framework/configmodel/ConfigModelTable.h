#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/configmodel/IConfigModel.h"

// The loaded rows of one sheet: id -> object, plus the order of the rows.
class ConfigModelTable {
 public:
  virtual ~ConfigModelTable() = default;
  // False (and nothing kept) when the id is already there.
  virtual bool Insert(std::unique_ptr<IConfigModel> object) = 0;
  virtual IConfigModel* Find(std::string_view id) const = 0;
  const std::vector<IConfigModel*>& rows() const { return rows_; }
  int size() const { return static_cast<int>(rows_.size()); }

 protected:
  std::vector<IConfigModel*> rows_;
};

template <class T>
class ConfigModelTableOf final : public ConfigModelTable {
 public:
  using Map = std::map<std::string, std::unique_ptr<T>, std::less<>>;

  bool Insert(std::unique_ptr<IConfigModel> object) override {
    T* typed = static_cast<T*>(object.get());
    auto [it, added] = items_.try_emplace(typed->Id(), nullptr);
    if (!added) return false;
    object.release();
    it->second.reset(typed);
    rows_.push_back(typed);
    return true;
  }
  IConfigModel* Find(std::string_view id) const override {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second.get();
  }
  const Map& items() const { return items_; }

 private:
  Map items_;
};
