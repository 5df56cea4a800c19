/*
 * Loads sheets in two passes over shared static state. The first checks the shape of the whole
 * text, builds an object per row through the field setters, and parks raw reference cells under a
 * key made of class, field and row id. The second, ValidateModelReferences, walks the tables in
 * load order and turns parked ids into pointers to rows. It has to run after the last sheet is in,
 * since a target not yet loaded counts as missing. Failed conversions travel as CellError and
 * become messages in ProcessConfigModelItem.
 */
#include "framework/configmodel/ModelProcessor.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/configmodel/ConfigModelConstants.h"
#include "framework/configmodel/ConfigModelRegistry.h"

// Owns the tables and, through them, the row objects. Resolved reference fields point into these
// tables without owning anything.
std::unordered_map<const ConfigModelClass*, std::unique_ptr<ConfigModelTable>> ModelProcessor::configModel;
// The hash map has no useful order of its own; this list makes the first missing reference
// reported depend on load order.
std::vector<const ConfigModelClass*> ModelProcessor::configModelOrder;
std::unordered_map<std::string, const ConfigModelClass*> ModelProcessor::typeMap;
std::unordered_map<std::string, ConfigJsonValue> ModelProcessor::typeFieldReferenceIdMap;
int ModelProcessor::typeSearches_ = 0;

namespace {

// A cell that does not convert; caught at the processor's edge.
struct CellError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const char* KindName(ConfigFieldKind kind) {
  switch (kind) {
    case ConfigFieldKind::Bool: return "Boolean";
    case ConfigFieldKind::Int: return "Int32";
    case ConfigFieldKind::Float: return "Single";
    default: return "String";
  }
}

// Being noreturn, it can end a case of a value-returning switch without a return or break after
// it.
[[noreturn]] void CannotConvert(const ConfigJsonValue& value, ConfigFieldKind kind) {
  throw CellError("cannot convert \"" + value.Text() + "\" to " + KindName(kind));
}

// The result is a view into the caller's text, which must outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Whole numbers round half to even, as the sheets' exporter expects; out of range fails.
int32_t ToInt32(double d, const ConfigJsonValue& value) {
  if (!std::isfinite(d)) CannotConvert(value, ConfigFieldKind::Int);
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  double r = std::nearbyint(d);
  // The range is checked after rounding and before the cast, which would be undefined outside it:
  // 2147483647.4 passes as 2147483647, while 2147483647.5 rounds up to 2147483648 and fails.
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) {
    CannotConvert(value, ConfigFieldKind::Int);
  }
  return static_cast<int32_t>(r);
}

// A number written as text, in the invariant form (blanks around it and a leading '+' allowed).
template <class N>
N ParseNumber(const ConfigJsonValue& value, ConfigFieldKind kind) {
  std::string_view s = Trim(value.text());
  // from_chars does not accept a leading plus sign, so it is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  N out = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text has to be consumed. For an int field the text "5.5" stops at the point and
  // fails, whereas the JSON number 5.5 goes through ToInt32 and gives 6.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) CannotConvert(value, kind);
  return out;
}

// The id text of a row: strings as they are, numbers by their source text.
std::string IdOf(const ConfigJsonValue& row) {
  const ConfigJsonValue* id = row.Find(ConfigModelConstants::IdKey);
  // A missing id and a null id both come out as an empty text.
  return id ? id->Text() : std::string();
}

// A row that is not an object is no comment, so it stays in the list and ProcessConfigModelItem
// reports it.
bool IsCommentRow(const ConfigJsonValue& row) {
  return row.isObject() && IdOf(row).starts_with(ConfigModelConstants::CommentSymbol);
}

// Both passes build the key here; a change made in only one of them would leave parked cells
// unfound.
std::string ReferenceKey(const ConfigModelClass& c, const ConfigModelField& f, const std::string& id) {
  return c.fullName + f.name + id;
}

}  // namespace

void ModelProcessor::InitConfigModelData() {
  // Destroys the loaded objects, so pointers obtained earlier from GetConfigModel or
  // GetConfigModelObject must not be used afterwards.
  configModel.clear();
  configModelOrder.clear();
  // Remembered misses go too, so a class registered since the last load can now be found.
  typeMap.clear();
  typeFieldReferenceIdMap.clear();
  typeSearches_ = 0;
}

const ConfigModelClass* ModelProcessor::GetType(const std::string& typeName) {
  auto it = typeMap.find(typeName);
  if (it != typeMap.end()) return it->second;
  // One closed list stands for every place a class may come from (its own name, the generated
  // module, the game, the publisher's module), so one search answers in that order.
  ++typeSearches_;
  const ConfigModelClass* found = ConfigModelRegistry::Find(typeName);
  // A null result is stored as well, so asking again for an unknown name neither searches nor
  // raises the count.
  typeMap.emplace(typeName, found);
  return found;
}

// Null means either an unknown class or one with no table loaded. The lookup bypasses typeMap and
// so leaves the search count alone.
const ConfigModelTable* ModelProcessor::TableOf(std::string_view fullName) {
  const ConfigModelClass* c = ConfigModelRegistry::Find(fullName);
  auto it = c ? configModel.find(c) : configModel.end();
  return it == configModel.end() ? nullptr : it->second.get();
}

const IConfigModel* ModelProcessor::GetConfigModelObject(std::string_view typeName, std::string_view id) {
  // Rows with an empty id are never inserted, so there is nothing to look for.
  if (id.empty()) return nullptr;
  const ConfigModelTable* table = TableOf(typeName);
  return table ? table->Find(id) : nullptr;
}

// The alternative returned has to match the kind, because the setters read it with std::get of the
// member's type. Null converts to false, 0 or an empty text; an array or object fails for the
// bool, int and float kinds.
ConfigPlainValue ModelProcessor::GetConfigModelBasicFieldType(const ConfigJsonValue& value, ConfigFieldKind kind) {
  using T = ConfigJsonValue::Type;
  switch (kind) {
    case ConfigFieldKind::Bool:
      switch (value.type()) {
        case T::Null: return false;
        case T::Bool: return value.boolean();
        case T::Number: return value.number() != 0;
        case T::String: {
          std::string_view s = Trim(value.text());
          if (EqualsIgnoreCase(s, "true")) return true;
          if (EqualsIgnoreCase(s, "false")) return false;
          CannotConvert(value, kind);
        }
        default: CannotConvert(value, kind);
      }
    case ConfigFieldKind::Int:
      switch (value.type()) {
        case T::Null: return int32_t{0};
        case T::Bool: return int32_t{value.boolean() ? 1 : 0};
        case T::Number: return ToInt32(value.number(), value);
        case T::String: return ParseNumber<int32_t>(value, kind);
        default: CannotConvert(value, kind);
      }
    case ConfigFieldKind::Float:
      switch (value.type()) {
        case T::Null: return 0.f;
        case T::Bool: return value.boolean() ? 1.f : 0.f;
        case T::Number: return static_cast<float>(value.number());
        case T::String: return ParseNumber<float>(value, kind);
        default: CannotConvert(value, kind);
      }
    // Text conversion does not fail: true becomes "True", 7.50 stays "7.50", and an array becomes
    // its JSON text.
    default: return value.Text();
  }
}

std::string ModelProcessor::ProcessConfigModelData(std::string_view configModelData) {
  return ProcessSheetFile(configModelData).message;
}

// On success, parsed holds the tree, and ProcessSheetFile dereferences its name and items without
// further checks. An empty array passes, as a file with no sheets.
std::string ModelProcessor::ShapeError(std::string_view configModelData, std::optional<ConfigJsonValue>& parsed) {
  if (configModelData.empty()) return "No data to process";
  parsed = ConfigJsonValue::Parse(configModelData);
  if (!parsed || !parsed->isArray()) return "Data to process empty or invalid";
  // Every sheet is checked before any is built, so a misshapen second sheet also keeps the first
  // from being loaded.
  for (const ConfigJsonValue& element : parsed->items()) {
    if (!element.isObject()) return "ConfigModelItem is not Dictionary<string, object>";
    const ConfigJsonValue* name = element.Find(ConfigModelConstants::NameKey);
    const ConfigJsonValue* structure = element.Find(ConfigModelConstants::StructureKey);
    const ConfigJsonValue* items = element.Find(ConfigModelConstants::ItemsKey);
    // Only absence is caught here; a member that is present but null fails the type checks below.
    if (!name || !structure || !items) return "ConfigModelItemDictionary does not contain name, structure or items";
    if (!name->isString() || name->text().empty()) return "ConfigModelItemName is null or empty";
    if (!items->isArray() || !structure->isObject()) return "ConfigModelItemDictionary structure or items are not right type";
  }
  return {};
}

std::string ModelProcessor::CheckSheetFile(std::string_view configModelData) {
  std::optional<ConfigJsonValue> parsed;
  return ShapeError(configModelData, parsed);
}

ModelProcessor::Outcome ModelProcessor::ProcessSheetFile(std::string_view configModelData) {
  std::optional<ConfigJsonValue> parsed;
  if (std::string error = ShapeError(configModelData, parsed); !error.empty()) return {error};
  for (const ConfigJsonValue& element : parsed->items()) {
    const ConfigJsonValue& items = *element.Find(ConfigModelConstants::ItemsKey);
    // These point into parsed, which stays alive and unchanged until the function returns.
    std::vector<const ConfigJsonValue*> rows;
    rows.reserve(items.items().size());
    for (const ConfigJsonValue& row : items.items()) {
      // Comment rows leave before rows are numbered. If the first row's id is "#x", the second is
      // row 0 in messages.
      if (!IsCommentRow(row)) rows.push_back(&row);
    }
    Outcome outcome = ProcessConfigModelItem(element.Find(ConfigModelConstants::NameKey)->text(), rows);
    // The first failing sheet ends the work; sheets already stored from this file stay in the
    // model.
    if (!outcome.ok()) return outcome;
  }
  return {};
}

ModelProcessor::Outcome ModelProcessor::ProcessConfigModelItem(const std::string& name,
                                                               const std::vector<const ConfigJsonValue*>& items) {
  // The sheet name "Cards" gives "Quorlan.Data.Remote.Config.Model.RCM_Cards".
  std::string className = std::string(ConfigModelConstants::ModelNamespace) + ConfigModelConstants::ClassNamePrefix +
                          "_" + name;
  const ConfigModelClass* modelClass = GetType(className);
  if (!modelClass) return {className + " class is missing"};
  // Filled locally and stored only after the last row, so a failing sheet never puts a partial
  // table into the model.
  std::unique_ptr<ConfigModelTable> table = modelClass->makeTable();
  for (size_t rowIndex = 0; rowIndex < items.size(); ++rowIndex) {
    const ConfigJsonValue& row = *items[rowIndex];
    if (!row.isObject()) {
      // " missing data in {0}, row {1}"
      return {" missing data in " + name + ", row " + std::to_string(rowIndex)};
    }
    std::unique_ptr<IConfigModel> object = modelClass->makeObject();
    // The order matters: id has to come first, because storing a reference cell reads object->Id()
    // for its key. Columns that match no field are ignored.
    for (const ConfigModelField& field : modelClass->fields) {
      const ConfigJsonValue* cell = row.Find(field.name);
      try {
        if (field.isReference()) {
          // The target sheet may not be loaded yet, so the cell waits. It is copied because the
          // parsed tree is gone by the time references are resolved.
          if (cell) typeFieldReferenceIdMap[ReferenceKey(*modelClass, field, object->Id())] = *cell;
        } else if (field.isArray()) {
          std::vector<ConfigPlainValue> values;
          if (cell && cell->isArray()) {
            values.reserve(cell->items().size());
            for (const ConfigJsonValue& e : cell->items()) {
              values.push_back(GetConfigModelBasicFieldType(e, field.elementKind()));
            }
          } else if (cell) {
            // A single value counts as a list of one: for an int array the cell 5 gives [5], and a
            // null cell gives [0].
            values.push_back(GetConfigModelBasicFieldType(*cell, field.elementKind()));
          }
          field.setArray(*object, std::move(values));  // an absent column: an empty array
        } else if (cell) {
          field.setValue(*object, GetConfigModelBasicFieldType(*cell, field.kind));
        }
      } catch (const CellError& e) {
        return {std::string(e.what()) + " in " + name + ", row " + std::to_string(rowIndex) + ", column " + field.name,
                true};
      }
    }
    if (object->Id().empty()) continue;  // a row without an id is left out
    // Copied before the move, since Insert takes ownership and the object is destroyed when the id
    // is a duplicate.
    std::string id = object->Id();
    if (!table->Insert(std::move(object))) return {" duplicated item " + id};
  }
  auto [it, added] = configModel.try_emplace(modelClass, nullptr);
  // Loading a class again replaces its table, while its place in configModelOrder stays as it was.
  it->second = std::move(table);
  if (added) configModelOrder.push_back(modelClass);
  return {};
}

std::string ModelProcessor::ReferenceError(const std::string& id, const ConfigModelClass& modelClass,
                                           const std::string& fieldName, const std::string& entryId) {
  // The sheet is the part of the class name between its first and second underscore.
  size_t first = modelClass.name.find('_');
  std::string sheet;
  if (first != std::string::npos) {
    // "RCM_Cards" has no second underscore and gives "Cards"; "RCM_Cards_Old" has them at 3 and 9,
    // so 9 - 3 - 1 = 5 characters give "Cards" too. Without any underscore the sheet stays empty.
    size_t second = modelClass.name.find('_', first + 1);
    sheet = modelClass.name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  return "Missing reference \"" + id + "\" in Sheet: " + sheet + " Column: " + fieldName + " Entry: " + entryId;
}

// Stops at the first missing target, leaving references set so far in place. Parked cells are not
// removed, so a later call resolves them again.
std::string ModelProcessor::ValidateModelReferences() {
  for (const ConfigModelClass* modelClass : configModelOrder) {
    const ConfigModelTable& table = *configModel.at(modelClass);
    for (IConfigModel* object : table.rows()) {
      for (const ConfigModelField& field : modelClass->fields) {
        if (!field.isReference()) continue;
        auto pending = typeFieldReferenceIdMap.find(ReferenceKey(*modelClass, field, object->Id()));
        if (pending == typeFieldReferenceIdMap.end()) continue;  // the cell was absent
        const ConfigJsonValue& raw = pending->second;
        if (field.kind == ConfigFieldKind::Reference) {
          // Only a text names a row: the number 3 finds no row "3" here.
          std::string id = raw.Text();
          const IConfigModel* target = raw.isString() ? GetConfigModelObject(field.referencedClass, id) : nullptr;
          // A cell that is present but null or empty ends up here as a missing reference, unlike
          // an absent one.
          if (!target) return ReferenceError(id, *modelClass, field.name, object->Id());
          // The target came from the table of referencedClass, which is taken from the member's
          // own type, so the setter's static_cast fits the object.
          field.setReference(*object, target);
          continue;
        }
        std::vector<const ConfigJsonValue*> ids;
        if (raw.isArray()) {
          for (const ConfigJsonValue& e : raw.items()) ids.push_back(&e);
        } else {
          // A lone value is treated as a list of one id. An empty array gives no ids and resolves
          // to an empty list.
          ids.push_back(&raw);
        }
        std::vector<const IConfigModel*> targets;
        targets.reserve(ids.size());
        for (const ConfigJsonValue* e : ids) {
          std::string id = e->Text();  // numbers count by their text inside an array
          const IConfigModel* target = GetConfigModelObject(field.referencedClass, id);
          if (!target) return ReferenceError(id, *modelClass, field.name, object->Id());
          targets.push_back(target);
        }
        // Set only once all ids are resolved, so a missing one leaves the field as it was.
        field.setReferences(*object, std::move(targets));
      }
    }
  }
  return {};
}
