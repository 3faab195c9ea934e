/*
 * Runs the media-match update for the database's current game, feeding each done/total step into
 * the progress window and hiding it before a failure becomes a status.
 */
#include "app/media_matches.h"

#include "data/dm_3d.h"

namespace cf::app {

base::Status updateMediaMatches(data::Tdm3D& db, Progress& progress) {
    progress.setText(kMediaMatchesText);
    progress.setPosition(0);
    const bool stored = db.UpdateMediaMatches(db.LotteryId(), [&](int done, int total) {
        progress.setMaximum(total);
        progress.setPosition(done);
        // Pumping lets a click on cancel be seen while the update runs.
        progress.pump();
        return !progress.cancelled();
    });
    progress.hide();
    if (!stored) return base::Status::failure("媒体数据统计时出现错误：" + db.LastError());
    return base::Status::success();
}

}  // namespace cf::app
