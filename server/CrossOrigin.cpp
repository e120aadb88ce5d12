/*
 * Reduces a written origin to one comparable form, and answers browsers' cross-origin checks
 * against the list in _origins. Normal yields nothing for text that is not a plain http or https
 * origin. Mark adds the headers that depend on the request, while AnswerPreflight adds the fixed
 * ones.
 */
#include "server/CrossOrigin.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace gameservices {

namespace {

bool AllOf(const std::string& text, int (*test)(int)) {
    // Empty text fails, which rules out an empty host. The character is taken as unsigned because
    // the C character tests are undefined for negative values other than EOF.
    return !text.empty() && std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
}

int IsNameCharacter(int c) { return std::isalnum(c) || c == '.' || c == '-'; }
int IsAddressCharacter(int c) { return std::isxdigit(c) || c == ':' || c == '.'; }

} // namespace

std::optional<std::string> CrossOrigin::Normal(const std::string& text) {
    std::string origin = text;
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!origin.empty() && origin.back() == '/') origin.pop_back();
    const size_t start = origin.rfind("https://", 0) == 0 ? 8 : origin.rfind("http://", 0) == 0 ? 7 : 0;
    if (start == 0) return std::nullopt;
    // The host is a name, an IPv4 address or a bracketed IPv6 one; a port, when given, digits.
    const std::string rest = origin.substr(start);
    const bool bracketed = !rest.empty() && rest.front() == '[';
    // A missing "]" gives npos, and adding 1 wraps it to 0, which the next line catches.
    const size_t hostEnd = bracketed ? rest.find(']') + 1 : rest.find(':');
    if (bracketed && hostEnd == 0) return std::nullopt;
    const std::string host = rest.substr(0, hostEnd);
    const bool hostOk = bracketed ? AllOf(host.substr(1, host.size() - 2), IsAddressCharacter) : AllOf(host, IsNameCharacter);
    if (!hostOk) return std::nullopt;
    if (hostEnd == std::string::npos || hostEnd == rest.size()) return origin;
    const std::string port = rest.substr(hostEnd);
    // The size counts the colon, so one to five digits pass: ":8080" has size 5.
    if (port.size() < 2 || port.size() > 6 || port.front() != ':' || !AllOf(port.substr(1), ::isdigit)) return std::nullopt;
    return origin;
}

// An exact match of the whole string, with no normalising of the argument here.
bool CrossOrigin::Allows(const std::string& origin) const {
    return !origin.empty() && std::find(_origins.begin(), _origins.end(), origin) != _origins.end();
}

void CrossOrigin::Mark(const httplib::Request& request, httplib::Response& response) const {
    if (_origins.empty()) return;
    // The answer differs by page, so a cache in between must keep one per origin.
    response.set_header("Vary", "Origin");
    const std::string origin = request.get_header_value("Origin");
    // The matching origin is echoed alone, since this header can carry only one.
    if (Allows(origin)) response.set_header("Access-Control-Allow-Origin", origin);
}

// The allowed origin is not set here but by Mark. Browsers may reuse this answer for 600 seconds,
// or ten minutes.
void CrossOrigin::AnswerPreflight(httplib::Response& response) {
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
    response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    response.set_header("Access-Control-Max-Age", "600");
}

} // namespace gameservices
