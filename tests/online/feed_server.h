#pragma once
// A draw-data server for tests: an HTTP server on 127.0.0.1 (port chosen by the
// system) answering GET with the documents it was given and 404 otherwise. A
// slow document is answered only after its delay, or when the server closes.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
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
            std::unique_lock lock(mutex_);
            requested_.push_back(request.path);
            changed_.notify_all();
            if (const auto delay = delays_.find(request.path); delay != delays_.end())
                changed_.wait_for(lock, delay->second, [this] { return closing_; });
            if (const auto endless = endless_.find(request.path); endless != endless_.end()) {
                streamWithoutEnd(response, endless->second);
                return;
            }
            const auto found = documents_.find(request.path);
            if (found == documents_.end()) {
                response.status = 404;
                return;
            }
            for (const auto& [name, value] : headers_[request.path]) response.set_header(name, value);
            response.set_content(found->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would not end it.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FeedServer() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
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
    // Sends the header with the answer at `path`.
    void setHeader(const std::string& path, const std::string& name, const std::string& value) {
        const std::lock_guard lock(mutex_);
        headers_[path][name] = value;
    }
    // The day document of the feed for yyyymmdd.
    void serveDay(const std::string& yyyymmdd, const std::string& body) {
        serve(dayPath(yyyymmdd), body);
    }
    static std::string dayPath(const std::string& yyyymmdd) { return "/data/jxssc/" + yyyymmdd + ".xml"; }
    // Answers `path` only `delay` after it was asked for.
    void serveSlowly(const std::string& path, const std::string& body, std::chrono::milliseconds delay) {
        const std::lock_guard lock(mutex_);
        documents_[path] = body;
        delays_[path] = delay;
    }

    // Answers `path` with `chunk` after `chunk`, one every `interval`, until the
    // client gives up or the server closes.
    void serveWithoutEnd(const std::string& path, std::string chunk, std::chrono::milliseconds interval) {
        const std::lock_guard lock(mutex_);
        endless_[path] = {std::move(chunk), interval};
    }

    std::vector<std::string> requested() const {
        const std::lock_guard lock(mutex_);
        return requested_;
    }
    // Until `path` has been asked for.
    void waitForRequest(const std::string& path) const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return std::find(requested_.begin(), requested_.end(), path) != requested_.end(); });
    }

private:
    struct Endless {
        std::string chunk;
        std::chrono::milliseconds interval;
    };

    void streamWithoutEnd(httplib::Response& response, Endless endless) {
        response.set_chunked_content_provider("application/octet-stream", [this, endless](size_t, httplib::DataSink& sink) {
            std::unique_lock lock(mutex_);
            if (changed_.wait_for(lock, endless.interval, [this] { return closing_; })) return false;
            lock.unlock();
            return sink.write(endless.chunk.data(), endless.chunk.size());
        });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool closing_ = false;
    std::map<std::string, std::string> documents_;
    std::map<std::string, std::map<std::string, std::string>> headers_;
    std::map<std::string, std::chrono::milliseconds> delays_;
    std::map<std::string, Endless> endless_;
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
