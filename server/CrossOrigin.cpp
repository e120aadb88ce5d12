#include "server/CrossOrigin.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace gameservices {

namespace {

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':';
}

} // namespace

std::optional<std::string> CrossOrigin::Normal(const std::string& text) {
    std::string origin = text;
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!origin.empty() && origin.back() == '/') origin.pop_back();
    const size_t start = origin.rfind("https://", 0) == 0 ? 8 : origin.rfind("http://", 0) == 0 ? 7 : 0;
    if (start == 0 || origin.size() == start) return std::nullopt;
    if (!std::all_of(origin.begin() + static_cast<long>(start), origin.end(), IsHostCharacter)) return std::nullopt;
    // A port, when given, is digits after the host's last colon.
    const size_t colon = origin.rfind(':');
    const size_t bracket = origin.rfind(']');
    if (colon >= start && (bracket == std::string::npos || colon > bracket)) {
        const std::string port = origin.substr(colon + 1);
        if (colon == start || port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit))
            return std::nullopt;
    }
    return origin;
}

bool CrossOrigin::Allows(const std::string& origin) const {
    return !origin.empty() && std::find(_origins.begin(), _origins.end(), origin) != _origins.end();
}

void CrossOrigin::Mark(const httplib::Request& request, httplib::Response& response) const {
    if (_origins.empty()) return;
    // The answer differs by page, so a cache in between must keep one per origin.
    response.set_header("Vary", "Origin");
    const std::string origin = request.get_header_value("Origin");
    if (Allows(origin)) response.set_header("Access-Control-Allow-Origin", origin);
}

void CrossOrigin::AnswerPreflight(httplib::Response& response) {
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
    response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    response.set_header("Access-Control-Max-Age", "600");
}

} // namespace gameservices
