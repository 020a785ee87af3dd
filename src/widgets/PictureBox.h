#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// A picture drawn in code when it is first shown, at the pixel ratio of the
// screen it is shown on, and drawn anew when it moves to a screen of another
// ratio. Building a window thus costs nothing for pictures the player does
// not see yet. A picture larger than the box is cut off on the right and at
// the bottom, which is how the clock bar shows the time left.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    using Artist = std::function<QPixmap(qreal dpr)>;

    PictureBox(QWidget *parent, const QString &name, Artist artist);

    // The picture at this box's current pixel ratio, drawn if need be.
    const QPixmap &picture();

    // Clicks the picture as the mouse would (a key, a screen reader's press).
    Q_INVOKABLE void click() { emit clicked(); }

    // Makes the picture a link named `name`: a hand cursor, reached by Tab
    // and pressed by Return, Enter or Space, a focus mark while focused, and
    // read by a screen reader as a link.
    void actAsLink(const QString &name);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Artist artist;
    QPixmap cache;
    bool pressed = false;
    bool link = false;
};
