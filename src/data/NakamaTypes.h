#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What a backend call reports when it fails. A backend error carries the server's gRPC status
// (3 invalid argument, 6 already exists, 13 internal, 16 unauthenticated, ...); a transport
// failure or a malformed answer has no status (grpcCode -1).
struct NakamaError {
  int httpStatus = 0;  // 0: no answer came
  int grpcCode = -1;
  std::string message;

  // The server's own texts for the cases the game tells apart (the same code covers others).
  static constexpr std::string_view kVersionCheckFailed = "Storage write rejected - version check failed.";
  static constexpr std::string_view kRpcNotFound = "RPC function not found";

  bool IsBackendError() const { return grpcCode >= 0; }
  // No answer came: the server is not reachable (or the device is offline, or no client).
  bool NoAnswer() const { return httpStatus == 0; }
  // A storage write refused because the stored object has another version. Code 3 alone also
  // means a refused permission or a value that is not a JSON object.
  bool IsVersionConflict() const { return grpcCode == 3 && message == kVersionCheckFailed; }
  // A call by id that no module of this deployment registered.
  bool IsRpcNotFound() const { return grpcCode == 5 && message == kRpcNotFound; }
  // "INVALID_ARGUMENT" and so on; "UNKNOWN" for codes outside the table.
  static std::string StatusName(int grpcCode);
  // Status codes and message, as logged.
  std::string ToString() const;
};

// The value of a backend call, or its error.
template <class T>
struct NakamaResult {
  std::optional<T> value;
  NakamaError error;

  bool ok() const { return value.has_value(); }
  static NakamaResult Ok(T v) { return NakamaResult{std::move(v), {}}; }
  static NakamaResult Fail(NakamaError e) { return NakamaResult{std::nullopt, std::move(e)}; }
};

struct NakamaWriteStorageObject {
  std::string collection;
  std::string key;
  std::string value;    // JSON text
  std::string version;  // empty: unconditional write
};

struct NakamaStorageObjectAck {
  std::string collection;
  std::string key;
  std::string version;
  std::string userId;
};

struct NakamaStorageObjectId {
  std::string collection;
  std::string key;
  std::string userId;
};

struct NakamaStorageObject {
  std::string collection;
  std::string key;
  std::string userId;
  std::string value;
  std::string version;
};

enum class NakamaEnvironmentType { Local = 0, Dev = 1, Staging = 2, Prod = 3 };
const char* ToString(NakamaEnvironmentType type);

enum class AccountMergeOption { KeepCurrent = 0, KeepOther = 1, Cancel = 2 };
enum class LinkResult { Success = 0, Fail = 1, Cancel = 2, AnotherAccountAlreadyExists = 3 };
