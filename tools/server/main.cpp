/*
 * Serves HTTP on the loopback address and leaves what to answer to the Lua services. main reads
 * the options, completes the folder names and calls serve, which loads the services, binds the
 * port, announces it and then blocks while listening. Every GET and POST goes through one handler:
 * it asks the services for an answer, and send turns that into a reply that is plain, compressed
 * or broken off on purpose.
 */
#include <httplib.h>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "tools/server/Encoding.h"
#include "tools/server/Services.h"

namespace {

// Loopback, so other machines cannot connect.
constexpr const char* kHost = "127.0.0.1";
constexpr int kPortInContent = 8642;
// 8 * 1048576 = 8388608 bytes; the library refuses a larger request body.
constexpr std::size_t kLargestUpload = 8 << 20;

void send(const server::Response& answer, const httplib::Request& request, httplib::Response& response) {
    response.status = answer.status;
    if (!answer.cookie.empty()) response.set_header("Set-Cookie", answer.cookie);
    std::optional<server::Encoded> encoded;
    // A range counts bytes of the plain body, so cutting it out of a compressed one would give the
    // client the wrong piece.
    if (!request.has_header("Range"))
        encoded = server::encoded(answer.body, answer.type, request.get_header_value("Accept-Encoding"));
    if (answer.drop) {
        // Promises a byte that never comes.
        response.set_content_provider(1, answer.type,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else if (encoded) {
        // Compressed here, since the library would take its slowest brotli; it sends a body of known length as it is.
        response.set_header("Content-Encoding", encoded->name);
        // The library calls the provider after send has returned and needs a copyable function, so
        // the body is shared rather than held by a local.
        auto body = std::make_shared<std::string>(std::move(encoded->body));
        response.set_content_provider(body->size(), answer.type,
                                      [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          // May be called more than once for one body, with the
                                          // offset moving on.
                                          return sink.write(body->data() + offset, length);
                                      });
    } else {
        response.set_content(answer.body, answer.type);
    }
}

void serve(const server::Options& options, int wantedPort) {
    server::Services services(options);
    // Captures services by reference, which holds because serve does not return while the server
    // is listening.
    auto handle = [&](const httplib::Request& request, httplib::Response& response) {
        send(services.answer(
                 {request.method, request.path, request.get_header_value("Cookie"), request.body, request.params}),
             request, response);
    };

    httplib::Server http;
    // Four threads receive, compress and send side by side, but the answers themselves are made
    // one at a time behind the lock in Services. The library takes ownership of the pool.
    http.new_task_queue = [] { return new httplib::ThreadPool(4); };
    // One request per connection, so an idle client does not hold on to one of the four threads.
    http.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kLargestUpload);
    // Without the library's SO_REUSEPORT, under which two servers would share a port unnoticed.
    http.set_socket_options([](socket_t socket) {
        // Lets a restarted server bind the port again while old connections are still timing out.
        int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.Get(".*", handle).Post(".*", handle);

    // Port 0 yields the port the system chose; a given port yields itself. Either way a failure
    // becomes -1.
    int port = wantedPort == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
    fmt::print("Listening on http://{}:{}\n", kHost, port);
    // Into a pipe the line would otherwise sit in the buffer while the next call blocks, and a
    // program waiting to learn the port would not see it.
    std::fflush(stdout);
    http.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) {
    // The default folders lie beside the executable's own folder, whatever the working directory
    // is.
    std::string build = engine::executableFolder() + "../";
    server::Options options{build + "server-data", build + "content", build + "server", {}, {}, {}};
    int port = kPortInContent;

    CLI::App app("The local game, platform and download server of Tarv.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", port, "Port on loopback; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataFolder, "Folder of the saved players");
    app.add_option("--content", options.contentFolder, "Folder of the packed content")->check(CLI::ExistingDirectory);
    app.add_option("--scripts", options.scriptFolder, "Folder of the services")->check(CLI::ExistingDirectory);
    app.add_option("--resources", options.resourceFolder, "Packed content of a newer resource version to offer")
        ->check(CLI::ExistingDirectory);
    app.add_option("--time", options.time, "Stop the clock at this Unix time");
    app.add_option("--seed", options.seed, "Seed of all chance");
    CLI11_PARSE(app, argc, argv);
    // Done after parsing, so that defaults and given folders alike end with a slash; file names
    // are appended directly later. A doubled slash does no harm.
    for (std::string* folder : {&options.dataFolder, &options.contentFolder, &options.scriptFolder}) *folder += '/';
    // Empty means no newer version, and adding a slash would turn it into the root folder.
    if (!options.resourceFolder.empty()) options.resourceFolder += '/';

    try {
        serve(options, port);
    } catch (const std::exception& error) {
        // Reports a script that does not load or a port already taken as one line and a failing
        // exit code.
        fmt::print(stderr, "tarv-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
