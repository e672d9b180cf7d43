#pragma once

#include "text/FontCache.h"

#include <QObject>

class QAction;
class QMenu;
class TMainForm;

// "文字を入力..." (Ctrl+T): opens the text entry dialog for the pattern as
// it is now, at the recorded cell's column (column 1 when none is
// recorded), and applies the text as one entry of the history when OK is
// pressed. The fonts it reads stay loaded for the rest of the run.
class TextEntryAction : public QObject {
    Q_OBJECT

public:
    TextEntryAction(QMenu& menu, TMainForm& form);

    QAction* action() const noexcept { return action_; }

    void run();

private:
    TMainForm& form_;
    QAction* action_;
    FontCache fonts_;
};
