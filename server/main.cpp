#include <httplib.h>

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>

#include "server/OpenStorage.h"
#include "server/ServiceApi.h"
#include "server/ServiceOptions.h"
#include "server/StorageError.h"

using namespace gameservices;

namespace {

// SIGINT and SIGTERM are waited for on a thread of their own, which may then stop the server.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    ServiceOptions options;
    if (const std::string error = ServiceOptions::Parse(argc, argv, options); !error.empty()) {
        std::cerr << error << '\n' << ServiceOptions::Usage();
        return 2;
    }
    if (options.Help) {
        std::cout << ServiceOptions::Usage();
        return 0;
    }
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::unique_ptr<Storage> storage;
    try {
        storage = OpenStorage(options.Database, options.Connections);
        storage->Migrate();
    } catch (const StorageError& error) {
        std::cerr << "torsigrid-services: " << error.what() << '\n';
        return 1;
    }
    RequestLog log;
    ServiceApi api(*storage, options.Limits, log);
    httplib::Server server;
    const int threads = options.Threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_keep_alive_timeout(2);
    api.Mount(server);
    int listening = -1;
    server.set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });

    const int port = options.Port == 0 ? server.bind_to_any_port(options.Host) : (server.bind_to_port(options.Host, options.Port) ? options.Port : -1);
    if (port < 0) {
        std::cerr << "torsigrid-services: cannot listen on " << options.Host << ':' << options.Port << '\n';
        return 1;
    }
    // httplib listens with a backlog of 5, so a crowd arriving at once would wait out SYN
    // retries; listen() again on the bound socket only raises the backlog.
    ::listen(listening, SOMAXCONN);
    // The connection string may carry a password: only the kind of store is shown.
    std::cout << "torsigrid-services listening on " << options.Host << ':' << port << " (schema "
              << storage->SchemaVersion() << ")" << std::endl;

    std::thread stopper([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
    server.listen_after_bind();
    // The listener can also end on its own (a failed accept); the stopper then has to be woken.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
