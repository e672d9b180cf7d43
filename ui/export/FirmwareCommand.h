#pragma once

#include "output/FirmwareSettings.h"

#include <QObject>

#include <functional>

class PatternDocument;
class QAction;
class QMenu;
class QWidget;

// "ファームウェアとして保存..." in the export menu: the dialog starts from
// the scrolling preview's settings (its board when it follows one, else
// as many MAX7219 modules as its columns fill), and the folder is written
// as tavix-export --firmware writes it, by the same generator and folder
// writer. A folder that cannot be used is said in an error box with its
// reason, and nothing in it changes.
class FirmwareCommand : public QObject {
    Q_OBJECT

public:
    using StartSettings = std::function<FirmwareSettings()>;

    FirmwareCommand(QMenu* menu, const PatternDocument& document, StartSettings start, QWidget* window);

    QAction* SaveFirmware1;

public slots:
    void SaveFirmware1Click();

private:
    const PatternDocument& document_;
    StartSettings start_;
    QWidget* window_;
};
