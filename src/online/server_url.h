#pragma once
// The address of a document on the configured server: the server base, with
// or without its closing "/", followed by the document's path.

#include <string>
#include <string_view>

namespace cf::online {

inline std::string serverUrl(std::string_view serverBase, std::string_view path) {
    std::string url(serverBase);
    if (!url.empty() && url.back() != '/') url += '/';
    return url.append(path);
}

}  // namespace cf::online
