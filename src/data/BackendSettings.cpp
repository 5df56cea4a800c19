/*
 * Chooses the backend settings and checks those that come from a file. Current prefers the value
 * given to Set, then the file, then the defaults, and keeps no copy of the file, so each call
 * without an override reads it again. FromText lays the members it finds over the defaults and
 * ends with Problem, so one bad member rejects the whole text instead of leaving a mixture.
 * Settings passed to Set are returned as they are, without that check.
 */
#include "data/BackendSettings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::optional<BackendSettings>& Override() {
  static std::optional<BackendSettings> settings;
  return settings;
}

// A missing member leaves the target untouched. Defaults survive a partial file this way, and
// environment entries inherit the top-level endpoint.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& out) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, int>) {
    // get<int> would wrap 4294967297 round to 1.
    if (!it->is_number_integer()) throw std::invalid_argument(std::string(name) + " is not a whole number");
    // Unsigned values are compared as uint64_t because 18446744073709551615 read as int64_t would
    // become -1 and pass. 2147483647 is accepted and 2147483648 refused.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                 : (it->get<int64_t>() < std::numeric_limits<int>::min() ||
                                    it->get<int64_t>() > std::numeric_limits<int>::max())) {
      throw std::out_of_range(std::string(name) + " " + it->dump() + " is out of range");
    }
  }
  out = it->get<T>();  // wrong types throw, caught by FromText
}

// The range is checked before the cast; the exception ends up as a refusal in FromText.
NakamaEnvironmentType TypeOf(int value) {
  if (value < 0 || value > 3) throw std::invalid_argument("environment type outside 0..3");
  return static_cast<NakamaEnvironmentType>(value);
}

}  // namespace

// The :: reaches the free function, which the member of the same name would otherwise hide.
std::string NakamaEnvironmentDefinition::ToString() const { return std::string("Environment type: ") + ::ToString(type); }

// A listed set is returned as it is, so a type missing from it gets no entry. With an empty list,
// four entries, types 0 to 3, share the top-level endpoint.
std::vector<NakamaEnvironmentDefinition> BackendSettings::Environments() const {
  if (!environments.empty()) return environments;
  std::vector<NakamaEnvironmentDefinition> out;
  for (int t = 0; t <= 3; ++t) out.push_back({static_cast<NakamaEnvironmentType>(t), scheme, host, port, serverKey});
  return out;
}

std::string BackendSettings::TimeServerScheme() const {
  if (!timeServerScheme.empty()) return timeServerScheme;
  const std::string& h = timeServerHost;
  bool loopback = h == "localhost" || h == "::1" || h == "[::1]" || (h.rfind("127.", 0) == 0 && h.find_first_not_of("0123456789.") == std::string::npos);
  return loopback ? "http" : "https";
}

std::string BackendSettings::TimeServerEndpoint() const {
  return TimeServerScheme() + "://" + timeServerHost + ":" + std::to_string(timeServerPort) + "/v2/server_time";
}

BackendSettings BackendSettings::Current() {
  if (Override()) return *Override();
  std::optional<std::string> text = engine::DataFolder::ReadAllText(FileName);
  if (!text) return {};
  // The file points the device login at a server: another user who can write it could take
  // the player's account there.
  if (std::optional<std::string> open = engine::DataFolder::OpenToOthers(FileName)) {
    engine::Log::Error("Backend settings file \"backend.json\" is not used (" + *open + "); built-in settings used");
    return {};
  }
  std::string problem;
  std::optional<BackendSettings> settings = FromText(*text, &problem);
  if (!settings) {
    engine::Log::Error("Backend settings file \"backend.json\" is not valid (" + problem + "); built-in settings used");
    return {};
  }
  return *settings;
}

void BackendSettings::Set(BackendSettings settings) { Override() = std::move(settings); }

void BackendSettings::Clear() { Override().reset(); }

// Returns the first problem found, with a prefix telling which endpoint it belongs to; the
// top-level one has none.
std::optional<std::string> BackendSettings::Problem() const {
  auto endpoint = [](const std::string& what, const std::string& scheme, const std::string& host,
                     int port) -> std::optional<std::string> {
    if (scheme != "http" && scheme != "https") return what + "scheme \"" + scheme + "\" is neither http nor https";
    if (host.empty()) return what + "host is empty";
    if (host.size() > engine::kMaxHostLength) {
      return what + "host of " + std::to_string(host.size()) + " characters is longer than a DNS name can be (" +
             std::to_string(engine::kMaxHostLength) + ")";
    }
    // These characters would change the meaning of a URL built from the host: "a/b" would turn
    // into host "a" followed by a path, with the port lost in it.
    if (host.find_first_of(" /?#@\t\r\n") != std::string::npos) return what + "host \"" + host + "\" is not a host name";
    if (port < 1 || port > 65535) return what + "port " + std::to_string(port) + " is outside 1-65535";
    return std::nullopt;
  };
  if (auto p = endpoint("", scheme, host, port)) return p;
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // exactly 3600 is accepted.
  if (!(requestTimeoutSeconds > 0) || requestTimeoutSeconds > 3600) {
    return "requestTimeoutSeconds " + std::to_string(requestTimeoutSeconds) + " is not between 0 and 3600 seconds";
  }
  // Checks the scheme in force, since an empty timeServerScheme is allowed and stands for an
  // automatic choice.
  if (auto p = endpoint("time server ", TimeServerScheme(), timeServerHost, timeServerPort)) return p;
  for (const NakamaEnvironmentDefinition& e : environments) {
    if (auto p = endpoint(std::string(::ToString(e.type)) + " environment ", e.scheme, e.host, e.port)) return p;
  }
  return std::nullopt;
}

std::optional<BackendSettings> BackendSettings::FromText(std::string_view text, std::string* problem) {
  auto refuse = [problem](std::string why) -> std::optional<BackendSettings> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  // With exceptions switched off, a syntax error comes back as a discarded value, outside the try
  // block below.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return refuse("not JSON");
  if (!json.is_object()) return refuse("not a JSON object");
  BackendSettings s;
  try {
    Read(json, "scheme", s.scheme);
    Read(json, "host", s.host);
    Read(json, "port", s.port);
    Read(json, "serverKey", s.serverKey);
    Read(json, "requestTimeoutSeconds", s.requestTimeoutSeconds);
    Read(json, "timeServerScheme", s.timeServerScheme);
    Read(json, "timeServerHost", s.timeServerHost);
    Read(json, "timeServerPort", s.timeServerPort);
    // Read as an int so that the whole-number and range checks apply before the value is cast to
    // the enum.
    int level = static_cast<int>(s.logLevel);
    Read(json, "logLevel", level);
    if (level < 0 || level > 3) return refuse("logLevel " + std::to_string(level) + " is outside 0-3");
    s.logLevel = static_cast<NakamaLog::LogLevel>(level);
    auto envs = json.find("environments");
    if (envs != json.end()) {
      // The conversion throws when the member is not an array, which the catch below turns into a
      // refusal.
      for (const nlohmann::json& e : envs->get<std::vector<nlohmann::json>>()) {
        if (!e.is_object()) return refuse("an entry of environments is not an object");
        // Each entry starts from the top-level endpoint, which must therefore be read first. With
        // "host": "a" at the top, an entry holding only "type": 1 becomes type 1 at host "a", with
        // the port and key inherited as well.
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
  } catch (const std::exception& e) {
    return refuse(e.what());
  }
  // Checked last, when defaults, file members and inherited values are all in place.
  if (std::optional<std::string> why = s.Problem()) return refuse(*why);
  return s;
}
