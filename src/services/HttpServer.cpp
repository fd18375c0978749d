#include "services/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace qv {
namespace {

constexpr size_t kLargestBodyBytes = 1 << 20;
constexpr time_t kSilenceSeconds = 30;

/// The library's default would let a second server share the port unnoticed.
void AllowRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

ServedRequest Convert(const httplib::Request& request) {
    return {request.path,
            request.target,
            {request.params.begin(), request.params.end()},
            request.get_header_value("app_id"),
            request.body};
}

} // namespace

/// Keeps track of the connections itself: the library's own stop waits for idle clients, and is lost when it comes
/// before the listening thread has started.
class HttpServer::Listener : public httplib::Server {
public:
    Listener(int port, HttpServer::Handler handler) : m_pHandler(std::move(handler)) {
        set_tcp_nodelay(true);
        set_socket_options(AllowRestart);
        set_payload_max_length(kLargestBodyBytes);
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        Get(".*", answer);
        Post(".*", answer);

        m_nPort = port == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, port) ? port : -1;
        if (m_nPort < 0)
            throw std::runtime_error(fmt::format("the local services cannot listen on port {}", port));
        // The library queues five connections; a sixth would be tried again only a second later.
        ::listen(svr_sock_, SOMAXCONN);
        m_pThread = std::thread([this] { listen_after_bind(); });
    }

    ~Listener() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        {
            const std::lock_guard lock(m_pMutex);
            for (const auto& [thread, socket] : m_pConnections)
                shutdown(socket, SHUT_RDWR);
        }
        m_pThread.join();
        close(listening);
    }

    int Port() const { return m_nPort; }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        std::unique_lock lock(m_pMutex);
        if (svr_sock_ != INVALID_SOCKET) {
            m_pConnections[std::this_thread::get_id()] = socket;
            lock.unlock();
            httplib::detail::process_client_socket(socket, kSilenceSeconds, 0, kSilenceSeconds, 0, serve);
            lock.lock();
            m_pConnections.erase(std::this_thread::get_id());
        }
        close(socket);
        return true;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const ServedReply reply = m_pHandler(Convert(request));
        if (reply.status == ServedReply::kDropped) {
            const std::lock_guard lock(m_pMutex);
            shutdown(m_pConnections.at(std::this_thread::get_id()), SHUT_RDWR);
            return;
        }
        response.status = reply.status;
        // Cipher text does not shrink, and the library leaves this type uncompressed.
        response.set_content(reply.body, "application/octet-stream");
    }

    HttpServer::Handler m_pHandler;
    int m_nPort = 0;
    std::mutex m_pMutex;
    std::map<std::thread::id, socket_t> m_pConnections;
    std::thread m_pThread;
};

HttpServer::HttpServer(int port, Handler handler) : m_pListener(std::make_unique<Listener>(port, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return m_pListener->Port();
}

} // namespace qv
