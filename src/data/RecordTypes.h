#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/BaseData.h"
#include "data/RecordJson.h"

namespace Game::Scripts::Data {

// What the save manager and the record store need to know of one record type.
struct RecordType {
  std::string_view name;  // short type name, the storage key
  std::type_index type;
  std::unique_ptr<BaseData> (*create)();
  // The record read from JSON, or null with the parser's message in `error`.
  std::unique_ptr<BaseData> (*parse)(std::string_view text, std::string* error);
  // The saved record read field by field (RecordJson::Recover): null only when the text is
  // not a JSON object; each field that could not be kept as stored adds a line to `problems`.
  std::unique_ptr<BaseData> (*recover)(std::string_view text, std::vector<std::string>* problems, std::string* error);
  // Copies `source` over `target`, both of this type (the object stays where it is).
  void (*assign)(BaseData& target, const BaseData& source);

  std::string FullName() const { return std::string(BaseData::kNamespace) + "." + std::string(name); }
};

// The record types of the game, in declaration order. C++ cannot list the classes derived
// from BaseData by itself, so the list is kept here, next to nothing else.
class RecordTypes {
 public:
  static const std::vector<RecordType>& All();
  static const RecordType* Find(std::type_index type);
  static const RecordType* Find(std::string_view name);
  template <class T>
  static const RecordType& Of() {
    return *Find(std::type_index(typeid(T)));
  }

  template <class T>
  static RecordType Describe() {
    return RecordType{T::kTypeName, std::type_index(typeid(T)), [] { return std::unique_ptr<BaseData>(new T()); },
                      [](std::string_view text, std::string* error) -> std::unique_ptr<BaseData> {
                        std::optional<T> record = RecordJson::Read<T>(text, error);
                        if (!record) return nullptr;
                        return std::unique_ptr<BaseData>(new T(std::move(*record)));
                      },
                      [](std::string_view text, std::vector<std::string>* problems,
                         std::string* error) -> std::unique_ptr<BaseData> {
                        std::optional<T> record = RecordJson::Recover<T>(text, problems, error);
                        if (!record) return nullptr;
                        return std::unique_ptr<BaseData>(new T(std::move(*record)));
                      },
                      [](BaseData& target, const BaseData& source) {
                        static_cast<T&>(target) = static_cast<const T&>(source);
                      }};
  }
};

}  // namespace Game::Scripts::Data
