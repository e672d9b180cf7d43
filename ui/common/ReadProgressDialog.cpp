#include "ui/common/ReadProgressDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Events are handled this often while the dialog shows: often enough for
// a prompt Cancel, seldom enough to cost the read nothing.
constexpr int EventIntervalMs = 30;

} // namespace

ReadProgressDialog::ReadProgressDialog(QWidget* parent)
    : ReadProgressDialog(parent, QStringLiteral("パターンファイルを読み込んでいます..."), QStringLiteral("読み出し"))
{
}

ReadProgressDialog::ReadProgressDialog(QWidget* parent, QString label, QString title)
    : parent_(parent), label_(std::move(label)), title_(std::move(title))
{
    started_.start();
}

ReadProgressDialog::~ReadProgressDialog() = default;

int ReadProgressDialog::stepOf(std::uint64_t done, std::uint64_t total) noexcept
{
    if (total == 0)
        return 0;
    // In floating point, so that no file is large enough to overflow it;
    // a bar needs no more precision than a double holds.
    const double share = double(std::min(done, total)) / double(total);
    return std::clamp(int(share * Steps), 0, Steps);
}

void ReadProgressDialog::show()
{
    dialog_ = std::make_unique<QProgressDialog>(label_, QStringLiteral("キャンセル"), 0, Steps, parent_);
    dialog_->setWindowTitle(title_);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->show();
    lastEvents_.start();
}

void ReadProgressDialog::update(std::uint64_t done, std::uint64_t total)
{
    if (!dialog_) {
        if (started_.elapsed() <= ShowAfterMs)
            return;
        show();
    } else if (lastEvents_.elapsed() < EventIntervalMs) {
        return;
    }
    dialog_->setValue(stepOf(done, total));
    QCoreApplication::processEvents();
    lastEvents_.start();
    if (dialog_->wasCanceled())
        throw ReadCancelled{};
}

void ReadProgressDialog::runAside(std::function<void()> work)
{
    auto failure = std::make_shared<std::exception_ptr>();
    QThread* thread = QThread::create([work = std::move(work), failure] {
        try {
            work();
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    // A cancelled work may outlive the wait, even the window: the program
    // waits for it before it ends, so that nothing it uses goes first.
    thread->setParent(QCoreApplication::instance());
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, thread, [thread] { thread->wait(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    QEventLoop loop;
    bool finished = false;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    thread->start();
    waitIn(loop, finished);
    if (!finished)
        throw ReadCancelled{};
    if (*failure)
        std::rethrow_exception(*failure);
}

void ReadProgressDialog::waitIn(QEventLoop& loop, const bool& finished)
{
    if (!dialog_) {
        // Until the dialog shows, the window only paints: a click now
        // would start another command in the middle of this one.
        const qint64 left = ShowAfterMs - started_.elapsed();
        if (left > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(int(left));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (finished)
            return;
        show();
    }
    dialog_->setRange(0, 0);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    if (!finished && !dialog_->wasCanceled())
        loop.exec();
}
