#pragma once

#include <QColor>
#include <QWidget>

// A panel with a one-pixel frame; transparent unless given a fill colour.
// Every panel of every window of the game is one of these.
class FlatPanel : public QWidget {
    Q_OBJECT
public:
    explicit FlatPanel(QWidget *parent = nullptr, const QString &name = QString());

    QColor frameColor() const { return frame; }
    void setFrameColor(const QColor &color);
    void setFill(const QColor &color);
    void setTransparent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor frame{Qt::black};
    QColor fill;
};
