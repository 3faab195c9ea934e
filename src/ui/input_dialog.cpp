/*
 * Typed-entry dialog. The event filter catches Enter in the edit box and hands the text, with the
 * cursor converted to UTF-8 bytes, to the core. The core returns the new text, the new cursor and
 * whether to confirm. Confirming, by Enter or "确 定", passes the trimmed text to the core, which
 * either refuses it with a message or returns the text to keep. ask runs the dialog modally and
 * returns that text.
 */
#include "ui/input_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

#include "core/bets/typed_entry.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The core counts the cursor in UTF-8 bytes, the edit box in UTF-16 units.
int byteCursor(const QString& text, int cursor) { return static_cast<int>(utf8(text.left(cursor)).size()); }

// The reverse of byteCursor: the first cursor bytes are converted back and counted in UTF-16
// units. Example: in "百,1" a byte cursor of 4 covers "百," and gives 2.
int charCursor(const std::string& text, int cursor) {
    return static_cast<int>(qs(std::string_view(text).substr(0, static_cast<size_t>(cursor))).size());
}

}  // namespace

TfrmInput::TfrmInput(QWidget* parent, app::Dialogs* dialogs) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("frmInput");
    setWindowTitle(QStringLiteral("输入"));
    // Without caller's dialogs, the dialog makes its own QtDialogs, held in ownDialogs_ so it
    // lives as long as the dialog.
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    edit_ = new QLineEdit(this);
    edit_->setObjectName("Edit1");
    // Wide enough for 34 zeros in the current font.
    edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QString(34, u'0')));
    // Lets eventFilter see Enter before the edit box does.
    edit_->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("确 定"), QDialogButtonBox::AcceptRole);
    auto* cancel = buttons->addButton(QStringLiteral("取 消"), QDialogButtonBox::RejectRole);
    ok->setObjectName("btnOK");
    cancel->setObjectName("btnCancel");
    // Enter belongs to the edit box, never to a default button.
    for (QPushButton* b : {ok, cancel}) b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmInput::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("百位,十位,个位（如 12,3,456）："), this));
    layout->addWidget(edit_);
    layout->addWidget(buttons);
}

TfrmInput::~TfrmInput() = default;

std::optional<std::string> TfrmInput::ask(QWidget* parent, app::Dialogs* dialogs) {
    TfrmInput dialog(parent, dialogs);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.accepted();
}

bool TfrmInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed();
            // Consuming the key keeps it from the line edit and from the dialog's own Enter
            // handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmInput::enterPressed() {
    const QString text = edit_->text();
    const bets::EnterKeyResult r = bets::typedEntryEnter(utf8(text), byteCursor(text, edit_->cursorPosition()));
    edit_->setText(qs(r.text));
    // The core's byte cursor is converted back so the caret lands where the core put it.
    edit_->setCursorPosition(charCursor(r.text, r.cursor));
    if (r.confirm) confirm();
}

void TfrmInput::confirm() {
    // Spaces around the text are trimmed before the core checks it; on refusal the dialog stays
    // open with the focus back in the edit box.
    auto outcome = bets::confirmTypedEntry(utf8(edit_->text().trimmed()));
    if (auto* refusal = std::get_if<bets::TypedEntryRefusal>(&outcome)) {
        dialogs_->information(refusal->message);
        edit_->setFocus();
        return;
    }
    accepted_ = std::get<std::string>(outcome);
    accept();
}

}  // namespace cf::ui
