#pragma once

#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace gameservices {

// Which web pages may call the service from a browser (CORS). Only the origins named with
// --allow-origin, each answered by name and never as "*"; requests carry their token in a header,
// so no cookie or other credential is ever allowed.
class CrossOrigin {
public:
    explicit CrossOrigin(std::vector<std::string> origins) : _origins(std::move(origins)) {}

    // "scheme://host[:port]" in the form browsers send it (lower case, no path), or nothing for
    // what is no http or https origin.
    static std::optional<std::string> Normal(const std::string& text);

    bool Allows(const std::string& origin) const;
    // The headers that let an allowed page read this answer.
    void Mark(const httplib::Request& request, httplib::Response& response) const;
    // The answer to a browser's preflight from an allowed page.
    static void AnswerPreflight(httplib::Response& response);

private:
    std::vector<std::string> _origins;
};

} // namespace gameservices
