/*
 * Turns the settings' proxy and server keys into what the online commands use, plus the message
 * shown when no server address is set.
 */
#include "app/online_config.h"

#include "app/config_keys.h"
#include "app/config_settings.h"
#include "base/trim.h"

namespace cf::app {

online::ProxySettings proxySettings(const base::TExtIniFile& config) {
    using Mode = online::ProxySettings::Mode;
    const std::string host = readKey(config, config::kProxyIp);
    // A configured proxy needs both the checkbox and a host; a checked box with an empty host
    // falls through to the direct or environment mode.
    if (readKey(config, config::kUseProxy) && !host.empty())
        return {Mode::Configured, host, readKey(config, config::kProxyPort)};
    if (readKey(config, config::kNotUseProxy)) return {Mode::None, "", ""};
    return {Mode::Environment, "", ""};
}

std::string serverBase(const base::TExtIniFile& config) {
    return base::trimmed(readKey(config, config::kServerBase), base::kWhiteSpace);
}

std::string noServerMessage(std::string_view work) {
    return "对不起，尚未设置服务器地址，无法" + std::string(work) + "！\r\n请在" +
           settingsFieldPlace(kNetworkPageCaption, kServerBaseLabel) + "中填写。";
}

}  // namespace cf::app
