#pragma once

#include "model/ColumnBlock.h"

#include <QWidget>

// The dots of a text before it is placed: a black strip with a circle per
// dot, red when lit and grey when not, drawn like the band's. Only the
// columns the paint event exposes are drawn, so a long text inside a
// scroll area costs what shows.
class TextPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr int DotSize = 8;

    explicit TextPreview(QWidget* parent = nullptr);

    void setColumns(ColumnBlock columns);
    const ColumnBlock& columns() const noexcept { return columns_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColumnBlock columns_;
};
