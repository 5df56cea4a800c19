#pragma once

#include <string>
#include <string_view>

namespace Game::Scripts::Data {

// Base of every saved record. A record is a plain class whose public fields are its JSON
// members; it is stored whole under its short type name ("GameData", ...).
class BaseData {
 public:
  static constexpr std::string_view kNamespace = "Game.Scripts.Data";

  virtual ~BaseData() = default;

  // Folds the incoming copy `other` into this object in place (a copy of another type is
  // refused with a log line).
  virtual void Merge(const BaseData& other) = 0;
  // False (with the reason) while a merge of this type cannot be done; the caller then keeps
  // the local copy.
  virtual bool CanMerge(std::string* /*reason*/) const { return true; }
  // Stores the whole record at once (local file, and the cloud when allowed).
  void Save();

  virtual std::string_view TypeName() const = 0;
  // "Game.Scripts.Data.<TypeName>".
  std::string FullTypeName() const;
  // The record's JSON form: one compact object, members in declared order.
  virtual std::string ToJson() const = 0;

 protected:
  BaseData() = default;
  BaseData(const BaseData&) = default;
  BaseData& operator=(const BaseData&) = default;

  // Logs the refusal when `other` is not a T; the record merges only its own type.
  template <class T>
  static const T* SameType(const BaseData& self, const BaseData& other) {
    const T* typed = dynamic_cast<const T*>(&other);
    if (!typed) LogWrongType(self, other);
    return typed;
  }

 private:
  static void LogWrongType(const BaseData& self, const BaseData& other);
};

}  // namespace Game::Scripts::Data
