/*
 * Three single-position selectors, for hundreds, tens and ones, are read as a bets::Selections or
 * as a media text and set from either. All three share one random source.
 */
#include "ui/filter_dialogs/kinds/media_selectors.h"

#include <QVBoxLayout>

#include "app/filter_dialogs/media_text.h"
#include "ui/random_source.h"
#include "ui/sel_num_frame.h"

namespace cf::ui {

MediaSelectors::MediaSelectors(QWidget* parent) : QGroupBox(QStringLiteral("[复式媒体]"), parent) {
    auto* column = new QVBoxLayout(this);
    const std::array<QString, 3> captions = {QStringLiteral("第一位\n(百位)"), QStringLiteral("第二位\n(十位)"),
                                             QStringLiteral("第三位\n(个位)")};
    const std::array<const char*, 3> names = {"fraHun", "fraTen", "fraOne"};
    // One random source is made and handed to all three selectors.
    const auto random = randomSource();
    for (size_t i = 0; i < positions_.size(); ++i) {
        positions_[i] = new TFramSelNum(captions[i], random, this);
        positions_[i]->setObjectName(QString::fromLatin1(names[i]));
        column->addWidget(positions_[i]);
    }
}

bets::Selections MediaSelectors::selections() const {
    // Index 0 is hundreds, 1 tens, 2 ones, matching the order the widgets were created in.
    return {positions_[0]->selection(), positions_[1]->selection(), positions_[2]->selection()};
}

void MediaSelectors::setSelections(const bets::Selections& selections) {
    // Selection i goes to position i.
    for (size_t i = 0; i < positions_.size(); ++i) positions_[i]->setSelection(selections[i]);
}

// app::mediaOfSelections builds the text from the three current selections.
std::string MediaSelectors::media() const { return app::mediaOfSelections(selections()); }

void MediaSelectors::showMedia(std::string_view media) {
    // Text that does not parse into selections changes nothing.
    if (const auto selections = app::selectionsOfMedia(media)) setSelections(*selections);
}

}  // namespace cf::ui
