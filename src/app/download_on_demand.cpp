/*
 * Asks first, warns when no server base is configured, then hands the server URL and target to the
 * download callback.
 */
#include "app/download_on_demand.h"

#include "app/online_config.h"
#include "online/server_url.h"

namespace cf::app {

bool downloadOnDemand(Dialogs& dialogs, const std::string& serverBase, const MissingFile& file,
                      const DownloadFile& download) {
    if (!dialogs.question(file.question)) return false;
    if (serverBase.empty()) {
        dialogs.warning(noServerMessage(file.work));
        return false;
    }
    // An empty callback counts as a failed download.
    return download && download(online::serverUrl(serverBase, file.serverPath), file.target);
}

}  // namespace cf::app
