/*
 * Turns a request status into constant text spelled like its enumerator, which the caller need not
 * free.
 */
#include "engine/system/GamesClient.h"

namespace engine::platform {

const char* RequestStatusName(GamesClient::RequestStatus status) {
    switch (status) {
    case GamesClient::RequestStatus::Success: return "Success";
    case GamesClient::RequestStatus::TimeoutError: return "TimeoutError";
    case GamesClient::RequestStatus::NetworkError: return "NetworkError";
    case GamesClient::RequestStatus::AuthenticationError: return "AuthenticationError";
    case GamesClient::RequestStatus::InternalError: return "InternalError";
    case GamesClient::RequestStatus::BadInputError: return "BadInputError";
    case GamesClient::RequestStatus::ConflictError: return "ConflictError";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "InternalError";
}

} // namespace engine::platform
