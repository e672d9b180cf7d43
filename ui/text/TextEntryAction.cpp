/*
 * Carries one text entry from menu item to document: it reads the width and target column, lets
 * the dialog compose the text, and places the result at that same column once OK is pressed.
 */
#include "ui/text/TextEntryAction.h"

#include "ui/document/PatternDocument.h"
#include "ui/edit/PlaceColumns.h"
#include "ui/text/TextEntryDialog.h"

#include <QAction>
#include <QMenu>

TextEntryAction::TextEntryAction(QMenu& menu, PatternDocument& document, QWidget& window)
    : QObject(&window), document_(document), window_(window),
      installed_(InstalledFontList::Sources{.cacheFile = InstalledFontList::standardCacheFile()})
{
    setObjectName(QStringLiteral("TextEntry"));
    action_ = menu.addAction(QStringLiteral("文字を入力..."));
    action_->setObjectName(QStringLiteral("TextEntry1"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // The window's own shortcut, whichever of its controls has the focus.
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
}

void TextEntryAction::run()
{
    const int width = document_.width();
    const int at = PlaceColumns::target();
    installed_.start();
    TextEntryDialog dialog(fonts_, width, at, &window_, installed_.entries());
    // Batches are taken through queued calls, so none slips in between the entries passed above
    // and this connection; exec then runs the loop that delivers the rest.
    connect(&installed_, &InstalledFontList::added, &dialog, &TextEntryDialog::addInstalled);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PlaceColumns::place(document_, at, dialog.columns(), dialog.mode(), window_, dialog.windowTitle());
}
