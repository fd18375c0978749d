#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv {

struct ServedRequest {
    std::string path;
    /// The path and the query, still escaped.
    std::string target;
    std::map<std::string, std::string> query;
    /// The header "app_id".
    std::string appId;
    std::string body;
};

struct ServedReply {
    /// In place of a status: the connection is closed without an answer.
    static constexpr int kDropped = 0;

    int status = 200;
    std::string body;
};

/// Serves GET and POST on a loopback port for as long as it exists, one request to a connection.
class HttpServer {
public:
    /// Runs on the server's threads, several at a time.
    using Handler = std::function<ServedReply(const ServedRequest&)>;

    static constexpr const char* kHost = "127.0.0.1";

    /// Port 0 takes a free one. Raises when the port cannot be had.
    HttpServer(int port, Handler handler);
    /// Cuts every connection, and waits only for the handlers that are running.
    ~HttpServer();

    int Port() const;

private:
    class Listener;

    std::unique_ptr<Listener> m_pListener;
};

} // namespace qv
