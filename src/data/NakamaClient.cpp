/*
 * Turns typed calls into HTTP requests with JSON bodies and their answers into typed results.
 * Sign-in and renewal requests carry the server key and store the session they receive; the other
 * calls go through SendBearer, which renews that session first when it is close to its end. Both
 * ways meet in Send, which drops answers that arrive after the client is gone, and in ParseAnswer,
 * which decides between a JSON object and an error. Each public method then checks only the
 * members it needs.
 */
#include "data/NakamaClient.h"

#include "engine/core/Network.h"
#include "engine/util/Base64.h"

namespace {

using Json = nlohmann::json;

// gRPC status for an error answer without a readable code (the gateway's usual mapping).
int GrpcFromHttp(int status) {
  switch (status) {
    case 400:
      return 3;
    case 401:
      return 16;
    case 403:
      return 7;
    case 404:
      return 5;
    case 409:
      return 6;
    case 429:
      return 8;
    case 502:
    case 503:
      return 14;
    case 504:
      return 4;
    default:
      // For example, 500 becomes 13 and 418 becomes 2.
      return status >= 500 ? 13 : 2;
  }
}

NakamaError Malformed(const engine::HttpResponse& response, const std::string& what) {
  return NakamaError{response.status, -1, "malformed answer: " + what};
}

// For answers that ParseAnswer has already accepted: the response is no longer at hand there, so
// the status is written as 200.
NakamaError MalformedJson(const std::string& what) { return NakamaError{200, -1, "malformed answer: " + what}; }

// A text member; the empty text when absent. False when present with another type.
bool OptionalText(const Json& object, const char* name, std::string& out) {
  auto it = object.find(name);
  // A JSON null counts as absent, and `out` keeps what the caller put in it.
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// The array member `name`; an absent member reads as empty. nullptr when it has another type.
const Json* OptionalArray(const Json& object, const char* name) {
  // Static because its address is returned and has to outlive the call.
  static const Json kEmpty = Json::array();
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return &kEmpty;
  return it->is_array() ? &*it : nullptr;
}

}  // namespace

NakamaClient::NakamaClient(Options options, std::function<void()> onReAuthenticate)
    : options_(std::move(options)), onReAuthenticate_(std::move(onReAuthenticate)) {}

NakamaClient::~NakamaClient() { *alive_ = false; }

NakamaResult<Json> NakamaClient::ParseAnswer(const engine::HttpResponse& response) {
  if (!response.error.empty()) return NakamaResult<Json>::Fail({0, -1, response.error});
  // With exceptions switched off, a body that is not JSON gives a discarded value, for which
  // is_object() is false. It is parsed before the status check because error answers may carry
  // their details in it.
  Json body = Json::parse(response.body, nullptr, false);
  if (response.status < 200 || response.status >= 300) {
    // These are the values used when the body tells nothing better: a 502 with an HTML page
    // becomes code 14 and "HTTP 502". A code or a non-empty message in the body replaces its
    // counterpart separately.
    NakamaError error{response.status, GrpcFromHttp(response.status), "HTTP " + std::to_string(response.status)};
    if (body.is_object()) {
      auto code = body.find("code");
      if (code != body.end() && code->is_number_integer()) error.grpcCode = code->get<int>();
      std::string message;
      if (OptionalText(body, "message", message) && !message.empty()) error.message = message;
    }
    return NakamaResult<Json>::Fail(error);
  }
  // An empty body with a success status ends here too, so even calls that ignore the content need
  // an object such as {}.
  if (!body.is_object()) return NakamaResult<Json>::Fail(Malformed(response, "not a JSON object"));
  return NakamaResult<Json>::Ok(std::move(body));
}

engine::HttpRequest NakamaClient::MakeRequest(std::string method, std::string path, const Json& body) const {
  engine::HttpRequest request;
  request.method = std::move(method);
  request.scheme = options_.scheme;
  request.host = options_.host;
  request.port = options_.port;
  request.path = std::move(path);
  request.body = body.dump();
  request.timeoutSeconds = options_.timeoutSeconds;
  request.headers.emplace_back("Accept", "application/json");
  return request;
}

void NakamaClient::Send(engine::HttpRequest request, JsonCallback onDone) {
  // The weak pointer expires when the client's members are destroyed. Checking it before onDone
  // matters because the callbacks of several methods hold a bare `this`.
  std::weak_ptr<bool> alive = alive_;
  auto deliver = [alive, onDone = std::move(onDone)](engine::HttpResponse response) {
    if (alive.expired()) return;
    onDone(ParseAnswer(response));
  };
  if (!engine::Network::IsReachable()) {
    // Being offline is reported as a response with an error text, so it takes the same path
    // through ParseAnswer as a failed transfer and arrives with status 0 and code -1.
    engine::HttpClient::Deliver(std::move(deliver), engine::HttpResponse{0, {}, "network not reachable"});
    return;
  }
  engine::HttpClient::Send(std::move(request), std::move(deliver));
}

void NakamaClient::SendBasic(std::string method, std::string path, Json body, JsonCallback onDone) {
  engine::HttpRequest request = MakeRequest(std::move(method), std::move(path), body);
  // Basic credentials have the form user:password; the server key is the user and the password is
  // empty, hence the trailing colon.
  request.headers.emplace_back("Authorization", "Basic " + engine::Base64::Encode(options_.serverKey + ":"));
  Send(std::move(request), std::move(onDone));
}

void NakamaClient::SendWithToken(std::string method, std::string path, Json body, JsonCallback onDone) {
  engine::HttpRequest request = MakeRequest(std::move(method), std::move(path), body);
  // Dereferences session_ without a check, so a session must be set before this method is called.
  request.headers.emplace_back("Authorization", "Bearer " + session_->AuthToken());
  Send(std::move(request), std::move(onDone));
}

// Sends a call in the session's name. A token near its end is renewed first, and the call waits
// for that answer; the arguments are copied into the callback because the request is built only
// afterwards, with whichever token is then current.
void NakamaClient::SendBearer(std::string method, std::string path, Json body, JsonCallback onDone) {
  if (!session_) {
    engine::HttpClient::Deliver(
        [alive = std::weak_ptr<bool>(alive_), onDone](engine::HttpResponse) {
          // Code 16 is also what a 401 without a readable code gets, so callers can treat a
          // missing session like a refused one. The re-authentication handler is not called on
          // this path.
          if (!alive.expired()) onDone(NakamaResult<Json>::Fail({0, 16, "no session"}));
        },
        {});
    return;
  }
  // The margin comes from the token's own lifetime: a fixed one longer than a short-lived
  // token would renew before every call.
  bool renew = options_.autoRefreshSession && session_->IsExpired(static_cast<double>(session_->RefreshMargin())) &&
               !session_->IsRefreshExpired();
  // When the refresh token has expired as well, no renewal is tried: the call goes out with the
  // token it has, and a refusal by the backend becomes the call's error.
  if (!renew) {
    SendWithToken(std::move(method), std::move(path), std::move(body), std::move(onDone));
    return;
  }
  // A renewal that fails while the token is still good is no reason to fail the call (nor to
  // log in again, which would renew and fail again at once).
  std::optional<NakamaSession> current = session_;
  SessionRefresh([this, method, path, body, onDone, current](NakamaResult<NakamaSession> refreshed) {
    if (refreshed.ok()) return SendWithToken(method, path, body, onDone);
    if (current && !current->IsExpired()) {
      // Puts back the session that was just checked, since SendWithToken takes its token from
      // session_.
      session_ = current;
      return SendWithToken(method, path, body, onDone);
    }
    // Reached when the renewal failed and the old token has expired too. Each waiting call gets
    // here by itself, so one failed renewal can run the handler several times.
    if (onReAuthenticate_) onReAuthenticate_();
    onDone(NakamaResult<Json>::Fail(refreshed.error));
  });
}

// Shared end of all sign-ins and of the renewal. session_ changes only after the whole answer has
// been accepted, so a failure leaves the previous session in place, and it is stored before onDone
// so that the callback can make calls with it at once.
void NakamaClient::AuthenticateAt(std::string path, Json body, Callback<NakamaSession> onDone,
                                  std::optional<NakamaSession> renewing) {
  SendBasic("POST", std::move(path), std::move(body), [this, onDone, renewing](NakamaResult<Json> answer) {
    if (!answer.ok()) {
      onDone(NakamaResult<NakamaSession>::Fail(answer.error));
      return;
    }
    const Json& json = *answer.value;
    std::string token, refreshToken;
    auto created = json.find("created");
    // An absent "created" reads as false, but one of another type, null included, fails the call.
    // Checking it here keeps get<bool>() below from throwing.
    bool createdOk = created == json.end() || created->is_boolean();
    if (!OptionalText(json, "token", token) || !OptionalText(json, "refresh_token", refreshToken) || !createdOk) {
      onDone(NakamaResult<NakamaSession>::Fail(MalformedJson("session members of the wrong type")));
      return;
    }
    bool wasCreated = created != json.end() && created->get<bool>();
    std::optional<NakamaSession> session = renewing ? NakamaSession::FromRenewal(token, refreshToken, *renewing)
                                                    : NakamaSession::FromAnswer(token, refreshToken, wasCreated);
    if (!session) {
      onDone(NakamaResult<NakamaSession>::Fail(MalformedJson("no valid session token")));
      return;
    }
    session_ = session;
    onDone(NakamaResult<NakamaSession>::Ok(*session));
  });
}

void NakamaClient::AuthenticateDevice(const std::string& id, bool create, Callback<NakamaSession> onDone) {
  std::string path = "/v2/account/authenticate/device?create=" + std::string(create ? "true" : "false");
  AuthenticateAt(std::move(path), Json{{"id", id}}, std::move(onDone));
}

void NakamaClient::AuthenticateProvider(std::string_view provider, const std::string& token, bool create,
                                        Callback<NakamaSession> onDone) {
  // The provider's name becomes part of the path as it stands, while the token travels in the
  // body.
  std::string path = "/v2/account/authenticate/" + std::string(provider) +
                     "?create=" + std::string(create ? "true" : "false");
  AuthenticateAt(std::move(path), Json{{"token", token}}, std::move(onDone));
}

void NakamaClient::SessionRefresh(Callback<NakamaSession> onDone) {
  refreshWaiters_.push_back(std::move(onDone));
  // A longer list means that a renewal is already on its way; its answer will serve this caller
  // too. Three calls finding the token near its end thus cause one request and three callbacks.
  if (refreshWaiters_.size() > 1) return;
  std::optional<NakamaSession> previous = session_;
  std::string refreshToken = previous ? previous->RefreshToken() : std::string();
  AuthenticateAt("/v2/account/session/refresh", Json{{"token", refreshToken}},
                 [this](NakamaResult<NakamaSession> result) {
                   // The list is emptied before any callback runs. A waiter that asks for another
                   // renewal then starts a new request; otherwise it would join a list that is
                   // already being answered and might never be called. The clear() is needed
                   // because a moved-from vector has no guaranteed content.
                   std::vector<Callback<NakamaSession>> waiters = std::move(refreshWaiters_);
                   refreshWaiters_.clear();
                   // The listener runs ahead of the waiters, so it learns of the new session
                   // before the delayed calls are sent.
                   if (result.ok() && onSessionRefreshed_) onSessionRefreshed_();
                   for (const Callback<NakamaSession>& waiter : waiters) waiter(result);
                 },
                 previous);
}

void NakamaClient::WriteStorageObjects(std::vector<NakamaWriteStorageObject> objects,
                                       Callback<std::vector<NakamaStorageObjectAck>> onDone) {
  Json list = Json::array();
  for (const NakamaWriteStorageObject& o : objects) {
    Json item{{"collection", o.collection}, {"key", o.key}, {"value", o.value}};
    // The backend takes a version as a condition on the stored object; leaving it out makes the
    // write unconditional.
    if (!o.version.empty()) item["version"] = o.version;
    list.push_back(std::move(item));
  }
  SendBearer("PUT", "/v2/storage", Json{{"objects", list}}, [onDone](NakamaResult<Json> answer) {
    using Result = NakamaResult<std::vector<NakamaStorageObjectAck>>;
    if (!answer.ok()) return onDone(Result::Fail(answer.error));
    const Json* acks = OptionalArray(*answer.value, "acks");
    if (!acks) return onDone(Result::Fail(MalformedJson("acks is not a list")));
    std::vector<NakamaStorageObjectAck> out;
    for (const Json& a : *acks) {
      NakamaStorageObjectAck ack;
      bool good = a.is_object() && OptionalText(a, "collection", ack.collection) && OptionalText(a, "key", ack.key) &&
                  OptionalText(a, "version", ack.version) && OptionalText(a, "user_id", ack.userId) &&
                  !ack.version.empty();
      // One bad acknowledgement fails the whole call, although the backend may already have stored
      // the objects. A failure here therefore does not prove that nothing was written.
      if (!good) return onDone(Result::Fail(MalformedJson("acknowledgement without a version")));
      out.push_back(std::move(ack));
    }
    onDone(Result::Ok(std::move(out)));
  });
}

void NakamaClient::ReadStorageObjects(std::vector<NakamaStorageObjectId> ids,
                                      Callback<std::vector<NakamaStorageObject>> onDone) {
  Json list = Json::array();
  for (const NakamaStorageObjectId& id : ids) {
    list.push_back(Json{{"collection", id.collection}, {"key", id.key}, {"user_id", id.userId}});
  }
  SendBearer("POST", "/v2/storage", Json{{"object_ids", list}}, [onDone](NakamaResult<Json> answer) {
    using Result = NakamaResult<std::vector<NakamaStorageObject>>;
    if (!answer.ok()) return onDone(Result::Fail(answer.error));
    // The number of objects is not compared with the ids asked for, and an absent list is a
    // success with no objects. Callers should match results by collection and key, not by
    // position.
    const Json* objects = OptionalArray(*answer.value, "objects");
    if (!objects) return onDone(Result::Fail(MalformedJson("objects is not a list")));
    std::vector<NakamaStorageObject> out;
    for (const Json& o : *objects) {
      NakamaStorageObject object;
      // OptionalText accepts an absent member, so contains() is what makes value and version
      // mandatory. A null one still passes and reads as empty text.
      bool good = o.is_object() && OptionalText(o, "collection", object.collection) &&
                  OptionalText(o, "key", object.key) && OptionalText(o, "user_id", object.userId) &&
                  OptionalText(o, "value", object.value) && OptionalText(o, "version", object.version) &&
                  o.contains("value") && o.contains("version");
      if (!good) return onDone(Result::Fail(MalformedJson("storage object without value or version")));
      out.push_back(std::move(object));
    }
    onDone(Result::Ok(std::move(out)));
  });
}

void NakamaClient::Rpc(std::string_view id, const std::string& payload, Callback<std::string> onDone) {
  // The body of a call is the payload as one JSON string.
  SendBearer("POST", "/v2/rpc/" + std::string(id), Json(payload), [onDone](NakamaResult<Json> answer) {
    if (!answer.ok()) return onDone(NakamaResult<std::string>::Fail(answer.error));
    std::string text;
    // An answer without a payload is a success with empty text; only a payload of another type
    // fails.
    if (!OptionalText(*answer.value, "payload", text)) {
      return onDone(NakamaResult<std::string>::Fail(MalformedJson("payload is not a text")));
    }
    onDone(NakamaResult<std::string>::Ok(std::move(text)));
  });
}

// Reduces an answer to success or error for calls whose content does not matter. The value is true
// on each success, so callers look at ok().
void NakamaClient::SendAccountCall(std::string method, std::string path, Json body, Callback<bool> onDone) {
  SendBearer(std::move(method), std::move(path), std::move(body), [onDone](NakamaResult<Json> answer) {
    if (!answer.ok()) return onDone(NakamaResult<bool>::Fail(answer.error));
    onDone(NakamaResult<bool>::Ok(true));
  });
}

// A refusal with code 6 is the case that NakamaAuthProvider::ClassifyLinkError reports as another
// account owning the identity.
void NakamaClient::LinkProvider(std::string_view provider, const std::string& token, Callback<bool> onDone) {
  SendAccountCall("POST", "/v2/account/link/" + std::string(provider), Json{{"token", token}}, std::move(onDone));
}

void NakamaClient::UnlinkProvider(std::string_view provider, const std::string& token, Callback<bool> onDone) {
  SendAccountCall("POST", "/v2/account/unlink/" + std::string(provider), Json{{"token", token}}, std::move(onDone));
}

void NakamaClient::AuthenticateEmail(const std::string& email, const std::string& password, bool create,
                                     Callback<NakamaSession> onDone) {
  std::string path = "/v2/account/authenticate/email?create=" + std::string(create ? "true" : "false");
  AuthenticateAt(std::move(path), Json{{"email", email}, {"password", password}}, std::move(onDone));
}

void NakamaClient::LinkEmail(const std::string& email, const std::string& password, Callback<bool> onDone) {
  SendAccountCall("POST", "/v2/account/link/email", Json{{"email", email}, {"password", password}},
                  std::move(onDone));
}

// Unlinking sends the same two members as linking, so the caller needs the password again.
void NakamaClient::UnlinkEmail(const std::string& email, const std::string& password, Callback<bool> onDone) {
  SendAccountCall("POST", "/v2/account/unlink/email", Json{{"email", email}, {"password", password}},
                  std::move(onDone));
}

void NakamaClient::DeleteAccount(Callback<bool> onDone) {
  // Json::object() gives the body {}; a default-constructed Json would be sent as null. The client
  // keeps its session after a successful deletion, so dropping it is left to the caller.
  SendAccountCall("DELETE", "/v2/account", Json::object(), std::move(onDone));
}
