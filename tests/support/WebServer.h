/*
 * Runs an httplib server on its own thread for as long as the object lives. The constructor binds
 * the port before it starts the thread and returns once the server is running, so address and url
 * can be used at once.
 */
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace test {

// Answers every GET and POST on a free loopback port with `handler`, which runs on another thread.
class WebServer {
public:
    explicit WebServer(httplib::Server::Handler handler,
                       std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_server(std::move(server)) {
        // Two workers mean that the handler can run twice at the same time, so state it shares
        // needs a lock.
        m_server->new_task_queue = [] { return new httplib::ThreadPool(2); };
        // One request per connection, so an idle client doesn't keep a worker busy.
        m_server->set_keep_alive_max_count(1);
        m_server->Get(".*", handler).Post(".*", handler);
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::yield();
    }

    ~WebServer() {
        // Makes listen_after_bind return; without it the join would wait forever.
        m_server->stop();
        m_thread.join();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string url() const { return "http://" + address(); }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace test
