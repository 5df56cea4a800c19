#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/configmodel/ConfigJsonValue.h"
#include "framework/configmodel/ConfigModelClass.h"
#include "framework/configmodel/ConfigModelField.h"

// Turns configuration sheets (JSON files) into typed objects and links the cells that name
// rows of other sheets. Process every sheet of a load, then resolve the references: sheets may
// point at each other in either direction. The model is process-wide; each load starts by
// emptying it. Errors are returned as messages; nothing throws out of here.
class ModelProcessor {
 public:
  // What processing or resolving gave: an empty message on success. A cell that does not
  // convert to its field's type is a cell error (the load ends with an error, not a warning).
  struct Outcome {
    std::string message;
    bool cellError = false;
    bool ok() const { return message.empty(); }
  };

  static void InitConfigModelData();
  static std::string ProcessConfigModelData(std::string_view configModelData);
  static Outcome ProcessSheetFile(std::string_view configModelData);
  // Whether a text is a sheet file at all (JSON, sheets of the right shape), without building
  // anything: the message processing would give, or empty. Cells are not converted here.
  static std::string CheckSheetFile(std::string_view configModelData);
  static std::string ValidateModelReferences();

  // id -> object of T, or null when no sheet of that class was loaded.
  template <class T>
  static const typename ConfigModelTableOf<T>::Map* GetConfigModel() {
    const ConfigModelTable* table = TableOf(T::kFullName);
    return table ? &static_cast<const ConfigModelTableOf<T>*>(table)->items() : nullptr;
  }
  static const IConfigModel* GetConfigModelObject(std::string_view typeName, std::string_view id);
  // The class of that full name, looked up once per name per load (misses are remembered).
  static const ConfigModelClass* GetType(const std::string& typeName);
  // Converts one cell for a plain field; throws only inside the processor.
  static ConfigPlainValue GetConfigModelBasicFieldType(const ConfigJsonValue& fieldValue, ConfigFieldKind fieldType);
  static bool IsIConfigModelAssignableFromType(const ConfigModelField& field) { return field.isReference(); }

  // "Missing reference \"<id>\" in Sheet: <sheet> Column: <field> Entry: <row id>".
  static std::string ReferenceError(const std::string& id, const ConfigModelClass& modelClass,
                                    const std::string& fieldName, const std::string& entryId);
  // Searches of the class list made so far in this load (misses included), for tests.
  static int TypeSearchCount() { return typeSearches_; }

 private:
  static std::string ShapeError(std::string_view configModelData, std::optional<ConfigJsonValue>& parsed);
  static Outcome ProcessConfigModelItem(const std::string& name, const std::vector<const ConfigJsonValue*>& items);
  static const ConfigModelTable* TableOf(std::string_view fullName);

  // The loaded model, with the order in which classes were processed.
  static std::unordered_map<const ConfigModelClass*, std::unique_ptr<ConfigModelTable>> configModel;
  static std::vector<const ConfigModelClass*> configModelOrder;
  static std::unordered_map<std::string, const ConfigModelClass*> typeMap;  // null: a remembered miss
  // class full name + field name + row id -> the raw cell waiting to be resolved.
  static std::unordered_map<std::string, ConfigJsonValue> typeFieldReferenceIdMap;
  static int typeSearches_;
};
