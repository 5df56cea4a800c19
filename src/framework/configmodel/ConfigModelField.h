#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/configmodel/IConfigModel.h"

// Kinds of model-class fields.
enum class ConfigFieldKind { Bool, Int, Float, Text, BoolArray, IntArray, FloatArray, TextArray, Reference, ReferenceArray };

// One converted cell of a plain field (or one element of an array field).
using ConfigPlainValue = std::variant<bool, int32_t, float, std::string>;

// One field of a model class, as the processor sees it: its name (the column), its kind, the
// class it refers to, and how to set it on an object. Fields are set by name, never by
// position in a row.
struct ConfigModelField {
  std::string name;
  ConfigFieldKind kind = ConfigFieldKind::Text;
  std::string referencedClass;  // full class name, for the two reference kinds
  std::function<void(IConfigModel&, ConfigPlainValue)> setValue;
  std::function<void(IConfigModel&, std::vector<ConfigPlainValue>)> setArray;
  std::function<void(IConfigModel&, const IConfigModel*)> setReference;
  std::function<void(IConfigModel&, std::vector<const IConfigModel*>)> setReferences;

  bool isReference() const { return kind == ConfigFieldKind::Reference || kind == ConfigFieldKind::ReferenceArray; }
  bool isArray() const {
    return kind == ConfigFieldKind::BoolArray || kind == ConfigFieldKind::IntArray ||
           kind == ConfigFieldKind::FloatArray || kind == ConfigFieldKind::TextArray;
  }
  // The element kind of an array field (the kind itself for a plain one).
  ConfigFieldKind elementKind() const;

  // The field for a data member of a model class: its kind follows from the member's type.
  template <class C, class M>
  static ConfigModelField Of(std::string name, M C::*member);

 private:
  template <class V>
  static constexpr ConfigFieldKind PlainKind();
};

template <class V>
constexpr ConfigFieldKind ConfigModelField::PlainKind() {
  if constexpr (std::is_same_v<V, bool>) return ConfigFieldKind::Bool;
  else if constexpr (std::is_same_v<V, int32_t>) return ConfigFieldKind::Int;
  else if constexpr (std::is_same_v<V, float>) return ConfigFieldKind::Float;
  else {
    static_assert(std::is_same_v<V, std::string>, "a plain field is bool, int32_t, float or std::string");
    return ConfigFieldKind::Text;
  }
}

template <class C, class M>
ConfigModelField ConfigModelField::Of(std::string name, M C::*member) {
  ConfigModelField f;
  f.name = std::move(name);
  if constexpr (std::is_pointer_v<M>) {
    using Target = std::remove_const_t<std::remove_pointer_t<M>>;
    f.kind = ConfigFieldKind::Reference;
    f.referencedClass = Target::kFullName;
    f.setReference = [member](IConfigModel& o, const IConfigModel* v) {
      static_cast<C&>(o).*member = static_cast<const Target*>(v);
    };
  } else if constexpr (requires { typename M::value_type; } && !std::is_same_v<M, std::string>) {
    using E = typename M::value_type;
    if constexpr (std::is_pointer_v<E>) {
      using Target = std::remove_const_t<std::remove_pointer_t<E>>;
      f.kind = ConfigFieldKind::ReferenceArray;
      f.referencedClass = Target::kFullName;
      f.setReferences = [member](IConfigModel& o, std::vector<const IConfigModel*> v) {
        M& out = static_cast<C&>(o).*member;
        out.clear();
        for (const IConfigModel* e : v) out.push_back(static_cast<const Target*>(e));
      };
    } else {
      constexpr ConfigFieldKind element = PlainKind<E>();
      f.kind = element == ConfigFieldKind::Bool    ? ConfigFieldKind::BoolArray
               : element == ConfigFieldKind::Int   ? ConfigFieldKind::IntArray
               : element == ConfigFieldKind::Float ? ConfigFieldKind::FloatArray
                                                   : ConfigFieldKind::TextArray;
      f.setArray = [member](IConfigModel& o, std::vector<ConfigPlainValue> v) {
        M& out = static_cast<C&>(o).*member;
        out.clear();
        for (ConfigPlainValue& e : v) out.push_back(std::get<E>(std::move(e)));
      };
    }
  } else {
    f.kind = PlainKind<M>();
    f.setValue = [member](IConfigModel& o, ConfigPlainValue v) { static_cast<C&>(o).*member = std::get<M>(std::move(v)); };
  }
  return f;
}
