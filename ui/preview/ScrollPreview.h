#pragma once

#include "model/DotGrid.h"
#include "model/ScrollClock.h"
#include "model/ScrollSettings.h"
#include "model/StripFrame.h"
#include "output/Board.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class LedStripView;
class QAction;
class QCheckBox;
class QComboBox;
class QLayout;
class QPushButton;
class QSpinBox;
class QTimer;

// The scrolling preview: a window of its own that shows the pattern
// moving across a simulated strip of V columns at S columns per second,
// G empty columns between two passes (ScrollTimeline). The position follows
// the time since play was pressed, read at every tick of a timer that runs
// at the display's refresh rate while playing, so slow ticks skip columns
// instead of slowing the strip down. The settings are remembered between
// runs. It shows the pattern it was last given and is told of every change.
class ScrollPreview : public QWidget {
    Q_OBJECT

public:
    // Nanoseconds on a monotonic clock.
    using TimeSource = std::function<std::int64_t()>;

    explicit ScrollPreview(QWidget* parent = nullptr);

    // The pattern's columns 1..width to show from now on, also while playing.
    void setPattern(const DotGrid& grid, int width);

    // Shows the window playing; one already open is only raised.
    void open();

    bool isPlaying() const noexcept { return clock_.playing(); }
    // The step shown (ScrollTimeline), as of the last tick or command.
    std::int64_t shownStep() const noexcept { return shownStep_; }
    ScrollSettings settings() const noexcept { return settings_; }
    // The board whose columns V follows, when "ボードに合わせる" is on.
    std::optional<Boards::Board> fittedBoard() const;
    // The settings the preview starts from, as it keeps them between runs.
    static ScrollSettings storedSettings();

    // Replaces the clock that the position is read from.
    void setTimeSource(TimeSource now);

    // The timer interval, in whole milliseconds, for a display refreshing
    // hz times a second; 60 Hz where the display does not say.
    static int frameInterval(double hz) noexcept;

    LedStripView* Strip;
    QPushButton* PlayButton;
    QPushButton* BackButton;
    QPushButton* ForwardButton;
    QSpinBox* VisibleSpin;
    QSpinBox* SpeedSpin;
    QSpinBox* GapSpin;
    QCheckBox* FitBoardCheck;
    QComboBox* BoardCombo;
    QSpinBox* UnitSpin;
    QTimer* FrameTimer;
    QAction* PlayAction;
    QAction* BackAction;
    QAction* ForwardAction;

public slots:
    void play();
    void pause();
    void togglePlay();
    void stepForward();
    void stepBack();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    QLayout* buildBoardControls();
    const Boards::BoardType& chosenType() const;
    void boardChanged();
    void bindControls();
    void loadSettings();
    void storeSetting(const char* key, int value) const;
    void visibleChanged(int visible);
    void speedChanged(int speed);
    void gapChanged(int gap);
    void tick();
    void showStep(std::int64_t step);
    void showPlaying();

    TimeSource now_;
    ScrollClock clock_;
    ScrollSettings settings_;
    // Until the user sets the gap, it follows the visible columns.
    bool gapChosen_ = false;
    bool followingVisible_ = false;
    std::vector<StripFrame::Mask> pattern_;
    int width_ = 0;
    std::int64_t shownStep_ = 0;
    std::vector<StripFrame::Mask> frame_;
};
