/*
 * Turns backend status codes, errors and environment types into text for logs and display.
 */
#include "data/NakamaTypes.h"

std::string NakamaError::StatusName(int grpcCode) {
  // The position is the gRPC code, so the order must not change: 13 gives "INTERNAL" and 16
  // "UNAUTHENTICATED".
  static const char* const kNames[] = {"OK",
                                       "CANCELLED",
                                       "UNKNOWN",
                                       "INVALID_ARGUMENT",
                                       "DEADLINE_EXCEEDED",
                                       "NOT_FOUND",
                                       "ALREADY_EXISTS",
                                       "PERMISSION_DENIED",
                                       "RESOURCE_EXHAUSTED",
                                       "FAILED_PRECONDITION",
                                       "ABORTED",
                                       "OUT_OF_RANGE",
                                       "UNIMPLEMENTED",
                                       "INTERNAL",
                                       "UNAVAILABLE",
                                       "DATA_LOSS",
                                       "UNAUTHENTICATED"};
  // Guards the array index. It also catches -1, the value for errors without a status.
  if (grpcCode < 0 || grpcCode > 16) return "UNKNOWN";
  return kNames[grpcCode];
}

std::string NakamaError::ToString() const {
  std::string text = "HttpStatusCode: " + std::to_string(httpStatus);
  // A transport failure has no status code, so this part is left out. Code 5 adds ", StatusCode: 5
  // (NOT_FOUND)".
  if (IsBackendError()) text += ", StatusCode: " + std::to_string(grpcCode) + " (" + StatusName(grpcCode) + ")";
  return text + ", Message: " + message;
}

const char* ToString(NakamaEnvironmentType type) {
  switch (type) {
    case NakamaEnvironmentType::Local:
      return "Local";
    case NakamaEnvironmentType::Dev:
      return "Dev";
    case NakamaEnvironmentType::Staging:
      return "Staging";
    case NakamaEnvironmentType::Prod:
      return "Prod";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "Unknown";
}
