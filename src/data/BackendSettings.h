#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/NakamaLog.h"
#include "data/NakamaTypes.h"

// One backend endpoint (an environment of the session).
struct NakamaEnvironmentDefinition {
  NakamaEnvironmentType type = NakamaEnvironmentType::Prod;
  std::string scheme;
  std::string host;
  int port = 0;
  std::string serverKey;  // configuration, never logged

  // "Environment type: Prod".
  std::string ToString() const;
};

// Where the game's backend and time server are. Built-in defaults, replaced by the optional
// file "backend.json" in the data folder, or set directly (tests, tools). The file holds any of
//   {"scheme", "host", "port", "serverKey", "requestTimeoutSeconds", "timeServerScheme",
//    "timeServerHost", "timeServerPort", "logLevel" (0..3), "environments": [{"type" (0..3),
//    "scheme", "host", "port", "serverKey"}]}
// Without "environments" every environment type uses the top-level endpoint.
struct BackendSettings {
  static constexpr std::string_view FileName = "backend.json";

  std::string scheme = "http";
  std::string host = "127.0.0.1";
  int port = 7350;
  std::string serverKey = "defaultkey";
  double requestTimeoutSeconds = 15;
  // "http" or "https"; empty (the default): https, but plain http for a loopback host, where the
  // built-in local server answers without TLS.
  std::string timeServerScheme;
  std::string timeServerHost = "127.0.0.1";
  int timeServerPort = 7350;
  NakamaLog::LogLevel logLevel = NakamaLog::LogLevel::Info;
  std::vector<NakamaEnvironmentDefinition> environments;

  // The environments of the session: the listed ones, else one per type from the endpoint.
  std::vector<NakamaEnvironmentDefinition> Environments() const;
  // The time server's scheme in force (see timeServerScheme).
  std::string TimeServerScheme() const;
  // "<scheme>://<host>:<port>/v2/server_time".
  std::string TimeServerEndpoint() const;

  // The settings in force: the ones set by Set, else the file, else the defaults. A file that
  // cannot be read, or that another user may have written, keeps the defaults with a log line.
  static BackendSettings Current();
  static void Set(BackendSettings settings);
  static void Clear();  // back to the file or the defaults
  // The settings from the JSON text, starting from the defaults; nullopt (with the reason in
  // `problem`) when it is not an object, a member has the wrong type, or an endpoint cannot be
  // used (scheme other than http/https, empty host, port outside 1-65535, time-out not above 0).
  static std::optional<BackendSettings> FromText(std::string_view text, std::string* problem = nullptr);
  // Why these settings cannot be used, or nullopt when they can.
  std::optional<std::string> Problem() const;
};
