/*
 * Wraps nlohmann::json for the templates in the header. Parse keeps nulls and catches errors
 * itself, while ParseForRead drops null members and lets exceptions reach FromText, which logs
 * them.
 */
#include "engine/util/Json.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

void DropNullMembers(nlohmann::json& json) {
  if (json.is_object()) {
    for (auto it = json.begin(); it != json.end();) {
      // erase returns the following iterator; advancing the erased one would be invalid.
      it = it->is_null() ? json.erase(it) : std::next(it);
    }
  }
  // Arrays are searched too but keep their own null elements: {"a":null,"b":[null,{"c":null}]}
  // becomes {"b":[null,{}]}.
  if (json.is_structured()) {
    for (nlohmann::json& child : json) DropNullMembers(child);
  }
}

}  // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    LogError("parse", "", e.what());
    return std::nullopt;
  }
}

nlohmann::json Json::ParseForRead(std::string_view text) {
  nlohmann::json json = nlohmann::json::parse(text);
  DropNullMembers(json);
  return json;
}

std::string Json::Dump(const nlohmann::json& json) {
  // The replace handler matters: the default one throws on invalid UTF-8.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Json::LogError(std::string_view action, std::string_view typeName, std::string_view message) {
  std::string what = typeName.empty() ? std::string("JSON") : std::string(typeName);
  Log::Error("Json: cannot " + std::string(action) + " " + what + ": " + std::string(message));
}

}  // namespace engine
