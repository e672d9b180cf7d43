#pragma once

#include <QFileDialog>

#include <string_view>

class QLineEdit;

// A file dialog of the commands: always Qt's own dialog (the same on every
// desktop, and one that tests can drive), never asking about overwriting
// (the commands ask themselves) and never adding an extension to a typed
// name. It keeps a file name between openings: the name set before opening
// is offered in the dialog; a confirmed choice becomes the file name as a
// full path; a cancelled dialog leaves the name as it was, whatever was
// typed into it.
class FileDialog : public QFileDialog {
    Q_OBJECT

public:
    FileDialog(AcceptMode mode, QWidget* parent);

    const QString& fileName() const noexcept { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // Sets the filter from "description|pattern" pairs.
    void setFilter(std::string_view filter);

    // Opens the dialog modally; true when the user confirmed a choice,
    // which fileName() then holds.
    bool execute();

protected:
    void done(int result) override;

private:
    // The box the name is typed into.
    QLineEdit* nameBox() const;
    void offerFileName();

    QString fileName_;
};
