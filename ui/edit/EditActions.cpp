/*
 * Fills a menu with checkable tool entries and column commands, and keeps track of the current
 * tool. The tool actions carry their EditTool as an int in their data, which is how a triggered or
 * looked-up action is matched to a tool. Both the stored setting at start-up and the user's choice
 * go through setTool, which keeps the check mark, tool_ and toolChanged in step. Command actions
 * are only created here, without handlers.
 */
#include "ui/edit/EditActions.h"

#include "ui/common/StoredSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

const QString toolKey = QStringLiteral("editing/tool");

struct ToolEntry {
    EditTool tool;
    const char* caption;
    const char* objectName;
};

// The order here is the order in the menu. Each EditTool needs a row, since setTool uses what
// toolAction finds without a null check.
const ToolEntry toolEntries[] = {
    {EditTool::ToggleDot, "点の切り替え", "ToolToggleDot"},
    {EditTool::Draw, "なぞって描く", "ToolDraw"},
    {EditTool::SelectColumns, "列を選択", "ToolSelectColumns"},
};

QString settingText(EditTool tool)
{
    const std::string_view name = EditTools::settingName(tool);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
} // namespace

EditActions::EditActions(QMenu& menu) : QObject(&menu)
{
    addTools(menu);
    menu.addSeparator();
    addCommands(menu);
}

void EditActions::addTools(QMenu& menu)
{
    tools_ = new QActionGroup(&menu);
    tools_->setExclusive(true);
    for (const ToolEntry& entry : toolEntries) {
        QAction* action = menu.addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QLatin1String(entry.objectName));
        action->setCheckable(true);
        action->setData(int(entry.tool));
        tools_->addAction(action);
    }
    const QString kept = storedSettings().value(toolKey).toString();
    // A missing or unknown setting gives the default tool. No toolChanged from this call can reach
    // a listener, as the object is still being constructed, so users read tool() for the first
    // value.
    setTool(EditTools::fromSettingName(kept.toStdString()));
    // Only the user's own choice is kept, so that merely opening the
    // window writes no settings.
    connect(tools_, &QActionGroup::triggered, this, [this](QAction* action) {
        const EditTool chosen = EditTool(action->data().toInt());
        storedSettings().setValue(toolKey, settingText(chosen));
        // triggered comes from the user's action and not from setChecked, so setTool cannot lead
        // back here.
        setTool(chosen);
    });
}

void EditActions::addCommands(QMenu& menu)
{
    const auto add = [&menu](const char* caption, const char* objectName, QKeySequence keys) {
        QAction* action = menu.addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(objectName));
        action->setShortcut(keys);
        // The window's keys, wherever the focus is in it; the text fields
        // keep theirs (TextFieldKeys).
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    copy = add("コピー", "CopyColumns", QKeySequence(Qt::CTRL | Qt::Key_C));
    cut = add("切り取り", "CutColumns", QKeySequence(Qt::CTRL | Qt::Key_X));
    paste = add("貼り付け", "PasteColumns", QKeySequence(Qt::CTRL | Qt::Key_V));
    clear = add("消去", "ClearColumns", QKeySequence(Qt::Key_Delete));
    menu.addSeparator();
    mirror = add("左右反転", "MirrorColumns", QKeySequence(Qt::CTRL | Qt::Key_M));
    flip = add("上下反転", "FlipColumns", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    invert = add("点灯を反転", "InvertColumns", QKeySequence(Qt::CTRL | Qt::Key_I));
    shiftLeft = add("左へずらす", "ShiftColumnsLeft", QKeySequence(Qt::CTRL | Qt::Key_Left));
    shiftRight = add("右へずらす", "ShiftColumnsRight", QKeySequence(Qt::CTRL | Qt::Key_Right));
}

QAction* EditActions::toolAction(EditTool tool) const
{
    for (QAction* action : tools_->actions())
        if (EditTool(action->data().toInt()) == tool)
            return action;
    return nullptr;
}

QList<QAction*> EditActions::commands() const
{
    return {copy, cut, paste, clear, mirror, flip, invert, shiftLeft, shiftRight};
}

void EditActions::setTool(EditTool tool)
{
    // Checked before the comparison: at start-up tool_ already holds the default, and returning
    // first would leave its entry unchecked.
    toolAction(tool)->setChecked(true);
    if (tool == tool_)
        return;
    tool_ = tool;
    emit toolChanged(tool);
}
