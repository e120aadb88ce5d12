#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace gameservices {

// One plain line per refused or failed request: status, method, path, caller and reason. Tokens
// travel in a header that is never written here; paths are cut and stripped of control characters.
class RequestLog {
public:
    using Sink = std::function<void(const std::string& line)>;
    // Standard error by default.
    explicit RequestLog(Sink sink = {});
    void Refused(int status, const std::string& method, const std::string& path, const std::string& caller,
                 const std::string& reason);

private:
    Sink _sink;
    std::mutex _mutex;
};

} // namespace gameservices
