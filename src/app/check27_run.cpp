/*
 * Runs the 27-bet check. A TCheckFlt prepared from the settings text sorts the bet set into kept
 * and removed lists, with progress and cancelling; then both working files are rewritten and the
 * outcome is reported through Dialogs. judgeCheck27 does the sorting alone, and runCheck27 wraps
 * it with the messages and file writes.
 */
#include "app/check27_run.h"

#include "app/filter_run.h"
#include "core/bets/bet_file.h"

namespace cf::app {

Check27Judgement judgeCheck27(const filters::TCheckFlt& filter, const bets::CodeList& bets, Progress& progress) {
    Check27Judgement judged;
    progress.setMaximum(static_cast<int>(bets.size()));
    progress.setPosition(0);
    for (size_t j = 0; j < bets.size(); ++j) {
        // Progress and the cancel check run at j = 0 and after every kProgressStep bets; bets
        // between two checks are always judged.
        if (j % kProgressStep == 0) {
            progress.setPosition(static_cast<int>(j));
            progress.pump();
            if (progress.cancelled()) {
                judged.cancelled = true;
                // Bet j has not been judged yet, so it and every later bet go to kept unchanged
                // and in order.
                judged.kept.insert(judged.kept.end(), bets.begin() + static_cast<std::ptrdiff_t>(j), bets.end());
                return judged;
            }
        }
        // A bet shorter than three characters is judged whole.
        const std::string_view code = std::string_view(bets[j]).substr(0, 3);
        (filter.Check(code) == 0 ? judged.kept : judged.removed).push_back(bets[j]);
    }
    return judged;
}

std::string check27Summary(size_t count) { return "处理后总投注数为 " + std::to_string(count) + " 注"; }

namespace {

// Shows the message and hands back the bet set untouched, with nothing removed and the outcome
// given.
Check27Result unchanged(Check27Outcome outcome, const bets::CodeList& bets, std::string message, Dialogs& dialogs) {
    dialogs.information(message);
    return {outcome, bets, {}, std::move(message)};
}

}  // namespace

Check27Result runCheck27(const std::string& settings, const bets::CodeList& bets, Check27Environment& env) {
    filters::TCheckFlt filter(env.files.current);
    filter.Settings = settings;
    // No condition ticked leaves an empty text: every bet passes.
    if (!filter.Prepare(filters::noFilterContext()) && !filter.UnreadableLine.empty()) {
        return unchanged(Check27Outcome::Invalid, bets, std::string(kCheck27Invalid), env.dialogs);
    }
    if (!filter.Notice.empty()) env.dialogs.information(filter.Notice);

    env.progress.setText(kCheck27Progress);
    Check27Judgement judged = judgeCheck27(filter, bets, env.progress);
    env.progress.hide();
    // A cancelled run still writes its files, since the untested bets are already in kept.
    if (judged.cancelled) env.dialogs.information(kCheck27Cancelled);

    // The removed bets first: if the bet set cannot be written, it stays as it was.
    base::Status written = bets::WriteBetList(env.files.removed, judged.removed);
    // The bet set is written only after the removed list has been saved.
    if (written) written = bets::WriteBetList(env.files.current, judged.kept);
    if (!written) {
        env.dialogs.error(written.message());
        return {Check27Outcome::Failed, bets, {}, written.message()};
    }
    Check27Result result{judged.cancelled ? Check27Outcome::Cancelled : Check27Outcome::Checked,
                         std::move(judged.kept), std::move(judged.removed), {}};
    // The summary counts the kept bets, including any left untested by a cancel.
    result.message = check27Summary(result.kept.size());
    env.dialogs.information(result.message);
    return result;
}

}  // namespace cf::app
