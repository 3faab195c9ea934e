#pragma once
// A draw-data server for tests: an HTTP server on 127.0.0.1 (port chosen by the
// system) answering GET with the documents it was given and 404 otherwise.

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cf::test {

class FeedServer {
public:
    FeedServer() {
        server_.set_keep_alive_timeout(1);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            requested_.push_back(request.path);
            const auto found = documents_.find(request.path);
            if (found == documents_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would not end it.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FeedServer() {
        server_.stop();
        thread_.join();
    }
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    // The server base address, ending in "/".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Serves `body` at `path` (beginning with "/").
    void serve(const std::string& path, const std::string& body) {
        const std::lock_guard lock(mutex_);
        documents_[path] = body;
    }
    // The day document of the feed for yyyymmdd.
    void serveDay(const std::string& yyyymmdd, const std::string& body) {
        serve("/data/jxssc/" + yyyymmdd + ".xml", body);
    }

    std::vector<std::string> requested() const {
        const std::lock_guard lock(mutex_);
        return requested_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> documents_;
    std::vector<std::string> requested_;
};

// A day document: one <row> per draw of (issue, five digits, date, hh:nn).
inline std::string feedDocument(const std::vector<std::vector<std::string>>& draws) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
    for (const auto& d : draws)
        xml += "  <row qh=\"" + d[0] + "\" hm=\"" + d[1] + "\" rq=\"" + d[2] + "\" sj=\"" + d[3] + "\" xx=\"1\"/>\n";
    return xml + "</data>\n";
}

}  // namespace cf::test
