#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace qv {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kWaitMilliseconds = 100;

/// The hosts that are reached without a proxy. Naming any hides the environment's own list, so that is added.
std::string DirectHosts() {
    std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* hosts = std::getenv(variable); hosts && *hosts)
            return std::string_view(hosts) == "*" ? hosts : loopback + "," + hosts;
    }
    return loopback;
}

/// One call on its way. It leaves the multi handle when it is destroyed.
class Transfer {
public:
    Transfer(CURLM* multi, const WebCall& call, IWebTransport::Answer answer)
        : m_pMulti(multi), m_pAnswer(std::move(answer)) {
        SetRules();
        SetCall(call);
        if (curl_multi_add_handle(multi, Easy()) != CURLM_OK)
            throw std::runtime_error("cannot start a web request");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(m_pMulti, Easy()); }

    CURL* Easy() const { return m_pEasy.get(); }

    void Finish(CURLcode result) {
        // Only the code's fixed text is passed on: curl's detailed message quotes the address.
        if (result != CURLE_OK)
            return m_pAnswer({.networkError = curl_easy_strerror(m_bTooLong ? CURLE_FILESIZE_EXCEEDED : result)});
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        m_pAnswer({static_cast<int>(status), std::move(m_strBody)});
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode result = curl_easy_setopt(Easy(), option, value); result != CURLE_OK)
            throw std::runtime_error(std::string("cannot set up a web request: ") + curl_easy_strerror(result));
    }

    void SetRules() {
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOPROXY, DirectHosts().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Otherwise a time-out blocks the frame until a stuck name lookup ends.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetCall(const WebCall& call) {
        Set(CURLOPT_URL, call.url.c_str());
        Set(CURLOPT_TIMEOUT_MS, std::clamp(call.timeoutSeconds, 0, INT_MAX / 1000) * 1000L);
        if (call.method == EWebMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, call.body.data());
        }
        AddHeader("Expect:"); // A long body goes without first asking for leave.
        for (const auto& [name, value] : call.headers) {
            std::string header = name;
            header.append(value.empty() ? ";" : ": ").append(value);
            AddHeader(header);
        }
        Set(CURLOPT_HTTPHEADER, m_pHeaders.get());
    }

    void AddHeader(const std::string& line) {
        curl_slist* const first = curl_slist_append(m_pHeaders.get(), line.c_str());
        if (!first)
            throw std::bad_alloc();
        if (!m_pHeaders)
            m_pHeaders.reset(first);
    }

    static size_t OnBytes(char* bytes, size_t, size_t count, void* transfer) noexcept {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self.m_bTooLong = self.m_strBody.size() + count > kMaxWebBodyBytes;
        if (self.m_bTooLong)
            return 0;
        self.m_strBody.append(bytes, count);
        return count;
    }

    CURLM* m_pMulti;
    IWebTransport::Answer m_pAnswer;
    std::string m_strBody;
    bool m_bTooLong = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_pHeaders{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_pEasy{curl_easy_init(), curl_easy_cleanup};
};

class CurlTransport final : public IWebTransport {
public:
    void Start(const WebCall& call, Answer answer) override {
        auto transfer = std::make_unique<Transfer>(m_pMulti.get(), call, std::move(answer));
        m_pTransfers.emplace(transfer->Easy(), std::move(transfer));
        // Under way now, not at the next frame: this opens its connection (the first steps of the exchange that do not
        // block), and the frame's end moves it on. Only its completion waits for a frame to start.
        Poll();
    }

    void Poll() override {
        int count = 0;
        curl_multi_perform(m_pMulti.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_pMulti.get(), &count)) {
            if (message->msg == CURLMSG_DONE)
                m_pTransfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
        }
    }

    bool Wait() override {
        return !m_pTransfers.empty() &&
               curl_multi_poll(m_pMulti.get(), nullptr, 0, kWaitMilliseconds, nullptr) == CURLM_OK;
    }

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_pMulti{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> m_pTransfers;
};

} // namespace

std::shared_ptr<IWebTransport> MakeCurlTransport() {
    // Once for the process, and never undone: an abandoned name lookup may still be running at the end.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        throw std::runtime_error(std::string("cannot start the network library: ") + curl_easy_strerror(started));
    return std::make_shared<CurlTransport>();
}

} // namespace qv
