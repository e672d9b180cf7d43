#include "ui/text/TextEntryAction.h"

#include "output/InOutError.h"
#include "output/WholeFile.h"
#include "text/FontError.h"
#include "text/FontFiles.h"
#include "ui/document/PatternDocument.h"
#include "ui/edit/PlaceColumns.h"
#include "ui/text/TextEntryDialog.h"

#include <QAction>
#include <QMenu>

TextEntryAction::TextEntryAction(QMenu& menu, PatternDocument& document, QWidget& window)
    : QObject(&window), document_(document), window_(window)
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
    TextEntryDialog dialog(fonts_, width, at, &window_, installedFonts());
    if (dialog.exec() != QDialog::Accepted)
        return;
    PlaceColumns::place(document_, at, dialog.columns(), dialog.mode(), window_, dialog.windowTitle());
}

const std::vector<InstalledFonts::Entry>& TextEntryAction::installedFonts()
{
    if (!installed_)
        installed_ = InstalledFonts::list([](const std::string& path) -> std::optional<int> {
            // A file that is no font it can read is left out of the list.
            try {
                const auto font = FontFiles::open(path, FileSource::Kinds::RegularOnly);
                return font->ascent() + font->descent();
            } catch (const EFontError&) {
            } catch (const EInOutError&) {
            } catch (const EInputTooLarge&) {
            }
            return std::nullopt;
        });
    return *installed_;
}
