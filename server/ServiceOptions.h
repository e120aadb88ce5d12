#pragma once

#include <string>

#include "server/ServiceSettings.h"

namespace gameservices {

// torsigrid-services' command line.
struct ServiceOptions {
    std::string Host = "127.0.0.1";
    int Port = 8787; // 0: any free port, printed at start
    std::string Database = "players.sqlite3";
    // Request threads: a kept-alive connection holds one, so as many as callers at once.
    int Threads = 64;
    // PostgreSQL connections the threads share.
    int Connections = 16;
    ServiceSettings Limits;
    bool Help = false;

    // Empty when the command line was understood, else what is wrong with it.
    static std::string Parse(int argc, char** argv, ServiceOptions& options);
    static const char* Usage();
};

} // namespace gameservices
