#include "data/BackendSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

std::optional<BackendSettings>& Override() {
  static std::optional<BackendSettings> settings;
  return settings;
}

template <class T>
void Read(const nlohmann::json& json, const char* name, T& out) {
  auto it = json.find(name);
  if (it != json.end()) out = it->get<T>();  // wrong types throw, caught by FromText
}

NakamaEnvironmentType TypeOf(int value) {
  if (value < 0 || value > 3) throw std::invalid_argument("environment type outside 0..3");
  return static_cast<NakamaEnvironmentType>(value);
}

}  // namespace

std::string NakamaEnvironmentDefinition::ToString() const { return std::string("Environment type: ") + ::ToString(type); }

std::vector<NakamaEnvironmentDefinition> BackendSettings::Environments() const {
  if (!environments.empty()) return environments;
  std::vector<NakamaEnvironmentDefinition> out;
  for (int t = 0; t <= 3; ++t) out.push_back({static_cast<NakamaEnvironmentType>(t), scheme, host, port, serverKey});
  return out;
}

std::string BackendSettings::TimeServerEndpoint() const {
  return timeServerScheme + "://" + timeServerHost + ":" + std::to_string(timeServerPort) + "/v2/server_time";
}

BackendSettings BackendSettings::Current() {
  if (Override()) return *Override();
  std::optional<std::string> text = engine::DataFolder::ReadAllText(FileName);
  if (!text) return {};
  std::optional<BackendSettings> settings = FromText(*text);
  if (!settings) {
    engine::Log::Error("Backend settings file \"backend.json\" is not valid; built-in settings used");
    return {};
  }
  return *settings;
}

void BackendSettings::Set(BackendSettings settings) { Override() = std::move(settings); }

void BackendSettings::Clear() { Override().reset(); }

std::optional<BackendSettings> BackendSettings::FromText(std::string_view text) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    BackendSettings s;
    Read(json, "scheme", s.scheme);
    Read(json, "host", s.host);
    Read(json, "port", s.port);
    Read(json, "serverKey", s.serverKey);
    Read(json, "requestTimeoutSeconds", s.requestTimeoutSeconds);
    Read(json, "timeServerScheme", s.timeServerScheme);
    Read(json, "timeServerHost", s.timeServerHost);
    Read(json, "timeServerPort", s.timeServerPort);
    int level = static_cast<int>(s.logLevel);
    Read(json, "logLevel", level);
    if (level < 0 || level > 3) return std::nullopt;
    s.logLevel = static_cast<NakamaLog::LogLevel>(level);
    auto envs = json.find("environments");
    if (envs != json.end()) {
      for (const nlohmann::json& e : envs->get<std::vector<nlohmann::json>>()) {
        NakamaEnvironmentDefinition d{NakamaEnvironmentType::Prod, s.scheme, s.host, s.port, s.serverKey};
        int type = 3;
        Read(e, "type", type);
        d.type = TypeOf(type);
        Read(e, "scheme", d.scheme);
        Read(e, "host", d.host);
        Read(e, "port", d.port);
        Read(e, "serverKey", d.serverKey);
        s.environments.push_back(std::move(d));
      }
    }
    return s;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
