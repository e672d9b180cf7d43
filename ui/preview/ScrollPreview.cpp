/*
 * Plays the pattern scrolling over a simulated LED strip, with controls for play, single steps,
 * speed, gap and strip width. A clock turns time from now_ into a step number; the frame timer
 * merely asks for the current step, so late ticks skip columns instead of slowing the scroll.
 * Frames are built in showStep() from the settings, the pattern masks and the step, and handed to
 * the strip view. Changed settings are stored at once. The constructor must load settings, build
 * the controls and connect them in that order.
 */
#include "ui/preview/ScrollPreview.h"

#include "model/ScrollTimeline.h"
#include "ui/preview/LedStripView.h"
#include "ui/common/StoredSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// The preview's settings sit with the editor's, in a group of their own.
const QString Group = QStringLiteral("ScrollPreview");
constexpr const char* VisibleKey = "visible";
constexpr const char* SpeedKey = "speed";
constexpr const char* GapKey = "gap";

QString settingKey(const char* key)
{
    return Group + QLatin1Char('/') + QLatin1String(key);
}

// An absent key and a value that is no number both give nullopt, which keeps "never stored" apart
// from a stored 0; loadSettings() relies on that for the gap.
std::optional<long long> storedValue(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(settingKey(key));
    bool ok = false;
    const long long number = value.toLongLong(&ok);
    return value.isValid() && ok ? std::optional(number) : std::nullopt;
}

QSpinBox* makeSpin(int min, int max, int value, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // The range comes first because setValue() clamps to the current one, and a new QSpinBox ends
    // at 99.
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

QPushButton* makeButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // The keys belong to the strip: Space must play or pause whichever
    // button was clicked last.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ScrollPreview::ScrollPreview(QWidget* parent)
    : QWidget(parent, Qt::Window), clock_(ScrollSettings::DefaultSpeed)
{
    setWindowTitle(QStringLiteral("流れる表示"));
    setObjectName(QStringLiteral("ScrollPreview"));
    // The lambda shares ownership of the timer, which therefore lives on after the constructor for
    // as long as now_ holds the lambda.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    now_ = [elapsed] { return std::int64_t(elapsed->nsecsElapsed()); };

    // The spin boxes take their first values from settings_, and signals are connected after that,
    // so filling the boxes does not write the defaults into the store.
    loadSettings();
    buildControls();
    bindControls();
    clock_.setSpeed(settings_.speed, now_());
    showStep(0);
    showPlaying();
    resize(800, 260);
}

ScrollSettings ScrollPreview::storedSettings()
{
    // The leading :: is needed: inside the class the plain name means this method, which returns
    // ScrollSettings.
    const QSettings stored = ::storedSettings();
    return ScrollSettings::fromStored(storedValue(stored, VisibleKey), storedValue(stored, SpeedKey),
                                      storedValue(stored, GapKey));
}

void ScrollPreview::loadSettings()
{
    settings_ = storedSettings();
    // A gap in the store means the user once set it. Until then visibleChanged() makes the gap
    // follow the number of visible columns.
    gapChosen_ = storedValue(::storedSettings(), GapKey).has_value();
}

void ScrollPreview::storeSetting(const char* key, int value) const
{
    ::storedSettings().setValue(settingKey(key), value);
}

void ScrollPreview::buildControls()
{
    Strip = new LedStripView(this);
    Strip->setObjectName(QStringLiteral("Strip"));
    PlayButton = makeButton(QStringLiteral("再生"), this);
    PlayButton->setObjectName(QStringLiteral("PlayButton"));
    BackButton = makeButton(QStringLiteral("1列戻る (←)"), this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    ForwardButton = makeButton(QStringLiteral("1列進む (→)"), this);
    ForwardButton->setObjectName(QStringLiteral("ForwardButton"));
    VisibleSpin = makeSpin(ScrollSettings::MinVisible, ScrollSettings::MaxVisible,
                           settings_.visible, this);
    VisibleSpin->setObjectName(QStringLiteral("VisibleSpin"));
    SpeedSpin = makeSpin(ScrollSettings::MinSpeed, ScrollSettings::MaxSpeed, settings_.speed, this);
    SpeedSpin->setObjectName(QStringLiteral("SpeedSpin"));
    GapSpin = makeSpin(ScrollSettings::MinGap, ScrollSettings::MaxGap, settings_.gap, this);
    GapSpin->setObjectName(QStringLiteral("GapSpin"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(PlayButton);
    controls->addWidget(BackButton);
    controls->addWidget(ForwardButton);
    controls->addSpacing(16);
    const std::pair<const char*, QSpinBox*> spins[] = {
        {"表示列数", VisibleSpin}, {"速さ (列/秒)", SpeedSpin}, {"間隔 (列)", GapSpin}};
    for (const auto& [caption, spin] : spins) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(spin);
        controls->addWidget(label);
        controls->addWidget(spin);
    }
    controls->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Strip, 1);
    layout->addLayout(controls);
    layout->addLayout(buildBoardControls());

    FrameTimer = new QTimer(this);
    FrameTimer->setObjectName(QStringLiteral("FrameTimer"));
    FrameTimer->setTimerType(Qt::PreciseTimer);

    PlayAction = new QAction(this);
    PlayAction->setShortcut(Qt::Key_Space);
    BackAction = new QAction(this);
    BackAction->setShortcut(Qt::Key_Left);
    ForwardAction = new QAction(this);
    ForwardAction->setShortcut(Qt::Key_Right);
    for (QAction* action : {PlayAction, BackAction, ForwardAction}) {
        // The keys work wherever the focus is in this window; addAction() is what ties each
        // shortcut to it.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    Strip->setFocus();
}

QLayout* ScrollPreview::buildBoardControls()
{
    FitBoardCheck = new QCheckBox(QStringLiteral("ボードに合わせる"), this);
    FitBoardCheck->setObjectName(QStringLiteral("FitBoardCheck"));
    FitBoardCheck->setFocusPolicy(Qt::NoFocus);
    BoardCombo = new QComboBox(this);
    BoardCombo->setObjectName(QStringLiteral("BoardCombo"));
    for (const Boards::BoardType& type : Boards::boardTypes())
        BoardCombo->addItem(QString::fromUtf8(type.name.data(), qsizetype(type.name.size())));
    // The range of 1 to 1 is a start value; boardChanged() below sets the real one from the first
    // board type. It needs all three board widgets as well as VisibleSpin, which buildControls()
    // has made by then.
    UnitSpin = makeSpin(1, 1, 1, this);
    UnitSpin->setObjectName(QStringLiteral("UnitSpin"));
    auto* row = new QHBoxLayout;
    row->addWidget(FitBoardCheck);
    row->addWidget(BoardCombo);
    auto* units = new QLabel(QStringLiteral("枚数"), this);
    units->setBuddy(UnitSpin);
    row->addWidget(units);
    row->addWidget(UnitSpin);
    row->addStretch(1);
    boardChanged();
    return row;
}

const Boards::BoardType& ScrollPreview::chosenType() const
{
    // The combo box was filled in the order of boardTypes(), so its index is the table's index
    // too. No selection gives -1, which is taken as the first type.
    return Boards::boardTypes()[std::size_t(std::max(BoardCombo->currentIndex(), 0))];
}

std::optional<Boards::Board> ScrollPreview::fittedBoard() const
{
    if (!FitBoardCheck->isChecked())
        return std::nullopt;
    // The board points at its type in the table instead of copying it; a type without selectable
    // units counts as one.
    return Boards::Board{&chosenType(), chosenType().maxUnits > 0 ? UnitSpin->value() : 1};
}

void ScrollPreview::boardChanged()
{
    const Boards::BoardType& type = chosenType();
    // A display of one fixed size has no count to choose.
    UnitSpin->setRange(1, std::max(type.maxUnits, 1));
    UnitSpin->setEnabled(type.maxUnits > 0);
    const bool fitted = FitBoardCheck->isChecked();
    VisibleSpin->setEnabled(!fitted);
    // Setting the box runs visibleChanged(), so the board's width is stored and shown like one
    // typed by hand. Unticking the check box enables the box again but leaves that width in it.
    if (const auto board = fittedBoard())
        VisibleSpin->setValue(board->visible());
}

void ScrollPreview::bindControls()
{
    connect(FitBoardCheck, &QCheckBox::toggled, this, &ScrollPreview::boardChanged);
    connect(BoardCombo, &QComboBox::currentIndexChanged, this, &ScrollPreview::boardChanged);
    connect(UnitSpin, &QSpinBox::valueChanged, this, &ScrollPreview::boardChanged);
    connect(FrameTimer, &QTimer::timeout, this, &ScrollPreview::tick);
    connect(PlayButton, &QPushButton::clicked, this, &ScrollPreview::togglePlay);
    connect(BackButton, &QPushButton::clicked, this, &ScrollPreview::stepBack);
    connect(ForwardButton, &QPushButton::clicked, this, &ScrollPreview::stepForward);
    connect(PlayAction, &QAction::triggered, this, &ScrollPreview::togglePlay);
    connect(BackAction, &QAction::triggered, this, &ScrollPreview::stepBack);
    connect(ForwardAction, &QAction::triggered, this, &ScrollPreview::stepForward);
    connect(VisibleSpin, &QSpinBox::valueChanged, this, &ScrollPreview::visibleChanged);
    connect(SpeedSpin, &QSpinBox::valueChanged, this, &ScrollPreview::speedChanged);
    connect(GapSpin, &QSpinBox::valueChanged, this, &ScrollPreview::gapChanged);
}

int ScrollPreview::frameInterval(double hz) noexcept
{
    // Written as a negation so that NaN is caught along with 0, which play() passes when there is
    // no screen. 60 Hz gives 16.67, rounded to 17 ms, and 144 Hz gives 7 ms; the lower bound of 1
    // keeps very high rates from rounding to 0.
    if (!(hz >= 1.0))
        hz = 60.0;
    return std::max(1, int(std::lround(1000.0 / hz)));
}

void ScrollPreview::setTimeSource(TimeSource now)
{
    // The step shown stays: the new clock starts from it.
    const bool playing = clock_.playing();
    // Paused with the old source and restarted with the new one, because readings of two sources
    // have no common zero.
    clock_.pause(now_());
    now_ = std::move(now);
    if (playing)
        clock_.play(now_());
}

void ScrollPreview::setPattern(const DotGrid& grid, int width)
{
    pattern_ = StripFrame::patternMasks(grid, width);
    // Taken from the masks and not from the parameter, so width_ and pattern_ cannot disagree in
    // showStep(). The scroll goes on from its current step with the new pattern.
    width_ = int(pattern_.size());
    showStep(clock_.step(now_()));
}

void ScrollPreview::open()
{
    // A window already on screen is just brought forward, and a paused one stays paused; opening a
    // hidden one starts it playing.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
    play();
}

void ScrollPreview::play()
{
    if (clock_.playing())
        return;
    clock_.play(now_());
    const QScreen* display = screen();
    // The timer follows the refresh rate of the screen the window is on, read again at each start.
    FrameTimer->start(frameInterval(display ? display->refreshRate() : 0.0));
    showPlaying();
}

void ScrollPreview::pause()
{
    if (!clock_.playing())
        return;
    clock_.pause(now_());
    FrameTimer->stop();
    // The clock may have moved on since the last tick, so the step it stopped at is drawn;
    // stepping by hand then continues from what is seen.
    showStep(clock_.step(now_()));
    showPlaying();
}

void ScrollPreview::togglePlay()
{
    if (clock_.playing())
        pause();
    else
        play();
}

void ScrollPreview::stepForward()
{
    // stepBy() reports whether the step changed; if not, the frame stays as it is.
    if (clock_.stepBy(1))
        showStep(clock_.step(now_()));
}

void ScrollPreview::stepBack()
{
    if (clock_.stepBy(-1))
        showStep(clock_.step(now_()));
}

void ScrollPreview::showPlaying()
{
    const bool playing = clock_.playing();
    PlayButton->setText(playing ? QStringLiteral("一時停止") : QStringLiteral("再生"));
    // Buttons and shortcuts are switched together, so the arrow keys cannot step while the clock
    // runs.
    for (QWidget* button : {BackButton, ForwardButton})
        button->setEnabled(!playing);
    for (QAction* action : {BackAction, ForwardAction})
        action->setEnabled(!playing);
}

void ScrollPreview::visibleChanged(int visible)
{
    settings_.visible = visible;
    storeSetting(VisibleKey, visible);
    if (!gapChosen_) {
        // Marks the change of GapSpin as ours, so gapChanged() takes the value but neither stores
        // it nor counts it as chosen. With no gap chosen, going from 64 to 96 visible columns sets
        // the gap to 96 as well, within the box's range. The flag falls back when the block ends.
        const QScopedValueRollback following(followingVisible_, true);
        GapSpin->setValue(visible);
    }
    showStep(clock_.step(now_()));
}

void ScrollPreview::speedChanged(int speed)
{
    settings_.speed = speed;
    storeSetting(SpeedKey, speed);
    // Nothing is redrawn here, as a frame does not depend on the speed; later ticks pick up the
    // new pace.
    clock_.setSpeed(speed, now_());
}

void ScrollPreview::gapChanged(int gap)
{
    settings_.gap = gap;
    if (!followingVisible_) {
        // From the first change by the user on, the gap no longer follows the visible columns, in
        // later sessions too, since the key now exists.
        gapChosen_ = true;
        storeSetting(GapKey, gap);
    }
    showStep(clock_.step(now_()));
}

void ScrollPreview::tick()
{
    const std::int64_t step = clock_.step(now_());
    // The timer usually fires more often than the strip moves: at 60 ticks and 20 columns a
    // second, about two ticks in three find the same step and build no frame.
    if (step != shownStep_)
        showStep(step);
}

void ScrollPreview::showStep(std::int64_t step)
{
    shownStep_ = step;
    // Starts all dark with one mask per visible column; the size matters, because the strip view
    // takes its column count from it.
    frame_.assign(std::size_t(settings_.visible), 0);
    // A pattern and a gap of no columns leave nothing to scroll.
    if (width_ + settings_.gap > 0) {
        // Made anew for each frame, so changes of width, gap or visible columns need no further
        // bookkeeping.
        const ScrollTimeline timeline(settings_.visible, width_, settings_.gap);
        StripFrame::frameAt(timeline, step, pattern_, frame_);
    }
    Strip->showFrame(frame_);
}

void ScrollPreview::hideEvent(QHideEvent* event)
{
    // Closed or hidden, the strip needs no frames; a minimised window
    // (hidden by the system) goes on where it was.
    if (!event->spontaneous())
        pause();
    QWidget::hideEvent(event);
}
