#pragma once
// What the online commands read from the configuration: the proxy of the
// settings dialog and the address of the draw-data server.

#include <string>
#include <string_view>

#include "base/ext_ini_file.h"
#include "online/http_client.h"

namespace cf::app {

// "rdbUseProxy" with its address and port; else "rdbNotUseProxy" goes direct;
// else the system proxy, which here is the proxy environment variables.
online::ProxySettings proxySettings(const base::TExtIniFile& config);

// "SYSTEM"/"ServerBase" trimmed; empty when no server is configured.
std::string serverBase(const base::TExtIniFile& config);

// What a command the user asked for says when no server is configured:
// `work` names what cannot be done ("下载过滤插件").
std::string noServerMessage(std::string_view work);

}  // namespace cf::app
