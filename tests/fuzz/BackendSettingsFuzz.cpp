// Fuzz target: "backend.json". Settings that are accepted name usable endpoints only (http or
// https, a host, a port in 1-65535, a time-out above 0); anything else leaves the built-in
// settings in force.

#include <string>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "data/BackendSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"

bool FuzzOneInput(const uint8_t* data, size_t size) {
  fuzz::App();
  engine::Log::Clear();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  std::optional<BackendSettings> settings = BackendSettings::FromText(text, &problem);
  fuzz::Require(settings.has_value() == problem.empty());
  if (settings) {
    fuzz::Require(!settings->Problem());
    fuzz::Require(settings->requestTimeoutSeconds > 0);
    fuzz::Require(!settings->Environments().empty());
    for (const NakamaEnvironmentDefinition& e : settings->Environments()) {
      fuzz::Require((e.scheme == "http" || e.scheme == "https") && !e.host.empty() && e.port >= 1 && e.port <= 65535);
    }
    engine::HttpRequest request;
    fuzz::Require(engine::HttpClient::ParseUrl(settings->TimeServerEndpoint(), request));
  }
  engine::DataFolder::WriteAllText(BackendSettings::FileName, text);
  BackendSettings current = BackendSettings::Current();
  fuzz::Require(!current.Problem());
  return settings.has_value();
}
