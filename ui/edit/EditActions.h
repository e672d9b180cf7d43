#pragma once

#include "ui/edit/EditTool.h"

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

// The entries of the "編集" menu: the tools, one checked at a time and
// kept between runs (QSettings, key "editing/tool"), and the commands on
// the selected columns with their shortcuts. The actions only say what was
// chosen; what they do is wired by their user.
class EditActions : public QObject {
    Q_OBJECT

public:
    // Fills the menu; the actions belong to it.
    explicit EditActions(QMenu& menu);

    EditTool tool() const noexcept { return tool_; }
    // Checks the tool's entry; the choice is kept when the user makes it
    // in the menu.
    void setTool(EditTool tool);

    QAction* toolAction(EditTool tool) const;
    // The command entries, each with its shortcut.
    QList<QAction*> commands() const;

    QAction* copy;
    QAction* cut;
    QAction* paste;
    QAction* clear;
    QAction* mirror;
    QAction* flip;
    QAction* invert;
    QAction* shiftLeft;
    QAction* shiftRight;

signals:
    void toolChanged(EditTool tool);

private:
    void addTools(QMenu& menu);
    void addCommands(QMenu& menu);

    QActionGroup* tools_;
    EditTool tool_ = EditTools::Default;
};
