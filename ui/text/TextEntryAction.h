#pragma once

#include "text/FontCache.h"
#include "ui/text/InstalledFontList.h"

#include <QObject>

class PatternDocument;
class QAction;
class QMenu;
class QWidget;

// "文字を入力..." (Ctrl+T): opens the text entry dialog for the document as
// it is now, at the recorded cell's column (column 1 when none is
// recorded), and pushes the text as one record when OK is pressed. The
// fonts it reads, and the list of those installed, stay for the rest of
// the run: the list starts when the dialog first opens and fills the open
// dialog's list as it grows.
class TextEntryAction : public QObject {
    Q_OBJECT

public:
    // The action goes into menu and is the window's shortcut; the dialog
    // opens over window.
    TextEntryAction(QMenu& menu, PatternDocument& document, QWidget& window);

    QAction* action() const noexcept { return action_; }

    // Runs the dialog; raises what pushing the record raises.
    void run();

private:
    PatternDocument& document_;
    QWidget& window_;
    QAction* action_;
    FontCache fonts_{FileSource::Kinds::RegularOnly};
    InstalledFontList installed_;
};
