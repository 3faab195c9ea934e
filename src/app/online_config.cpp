#include "app/online_config.h"

#include "app/config_keys.h"
#include "data/blank_trim.h"

namespace cf::app {

online::ProxySettings proxySettings(const base::TExtIniFile& config) {
    using Mode = online::ProxySettings::Mode;
    const std::string host = readKey(config, config::kProxyIp);
    if (readKey(config, config::kUseProxy) && !host.empty())
        return {Mode::Configured, host, readKey(config, config::kProxyPort)};
    if (readKey(config, config::kNotUseProxy)) return {Mode::None, "", ""};
    return {Mode::Environment, "", ""};
}

std::string serverBase(const base::TExtIniFile& config) {
    return data::trimmed(readKey(config, config::kServerBase), data::kWhiteSpace);
}

}  // namespace cf::app
