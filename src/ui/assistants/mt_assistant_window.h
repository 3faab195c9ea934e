#pragma once
// TfrmMtAssistant ("过滤助手" of the media filters): per past draw a count or
// average over the media lines (超级分布, 平均命中) or the difference of two
// media's stored match numbers (超级对比), as a trend line or a table.

#include <string>
#include <vector>

#include "analysis/assistant_media.h"
#include "ui/assistants/filter_assistant_window.h"

namespace cf::ui {

class TfrmMtAssistant : public TfrmFltAssistant {
    Q_OBJECT
public:
    TfrmMtAssistant(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    void setMediaLines(std::vector<std::string> lines) { lines_ = std::move(lines); }

protected:
    void AdjustControls() override;
    void DrawTrend() override;
    analysis::AssistantTable BuildTableRows() override;

private:
    std::vector<analysis::MediaPoint> walkMedia() const;

    std::vector<std::string> lines_;
};

}  // namespace cf::ui
