// The local services as a program of their own, for a game started with --server.

#include "services/LocalServices.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>

namespace {

void ServeUntilSignalled(qv::ServiceOptions options) {
    // Blocked before any thread starts, so that the wait below is the only one to receive them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    options.randomSeed = std::random_device()();
    const qv::LocalServices services(std::move(options));
    std::cout << services.Url() << std::endl;

    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the options are fixed; parsing and serving raise, and are caught.
int main(int argc, char** argv) {
    CLI::App app("Stands in for the cash server, WeChat and the risk service. Prints its address; pays no real money.",
                 "quorvane-services");
    qv::ServiceOptions options;
    app.add_option("--port", options.port, "The loopback port; by default a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where the accounts are saved; by default nowhere")
        ->type_name("DIR");
    try {
        app.parse(argc, argv);
        ServeUntilSignalled(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : 2;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
