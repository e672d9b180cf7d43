#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QEventLoop;
class QProgressDialog;
class QWidget;

// Raised by ReadProgressDialog when the user cancels the read: not an
// error, so nothing reports it; the read ends and nothing changes.
struct ReadCancelled {};

// The progress of a pattern file's read for the window. A read that takes
// longer than ShowAfterMs gets a modal progress dialog with a Cancel button,
// and from then on the window's events are handled between chunks, so
// that it paints; a quicker read never shows it.
class ReadProgressDialog {
public:
    static constexpr int ShowAfterMs = 333;

    explicit ReadProgressDialog(QWidget* parent);
    // The same for another kind of file, with its own words.
    ReadProgressDialog(QWidget* parent, QString label, QString title);
    ~ReadProgressDialog();
    ReadProgressDialog(const ReadProgressDialog&) = delete;
    ReadProgressDialog& operator=(const ReadProgressDialog&) = delete;

    // Called after each chunk; raises ReadCancelled once Cancel was pressed.
    void update(std::uint64_t done, std::uint64_t total);

    // Runs work on a thread of its own and waits for it: the dialog shows
    // (its bar busy, since nothing tells how far the work is) once the
    // read took longer than ShowAfterMs, and the window's events are
    // handled meanwhile. What work raises is raised here. Raises
    // ReadCancelled once Cancel was pressed: work then runs to its end
    // unwatched, so it must own all it uses.
    void runAside(std::function<void()> work);

    // The dialog's bar runs over 0..Steps.
    static constexpr int Steps = 1000;
    // The bar's value for done bytes of total, within 0..Steps.
    static int stepOf(std::uint64_t done, std::uint64_t total) noexcept;

private:
    void show();
    // Runs loop, which ends when the work finished (and sets finished) or
    // Cancel was pressed; the window's input waits until the dialog shows.
    void waitIn(QEventLoop& loop, const bool& finished);

    QWidget* parent_;
    QString label_;
    QString title_;
    QElapsedTimer started_;
    QElapsedTimer lastEvents_;
    std::unique_ptr<QProgressDialog> dialog_;
};
