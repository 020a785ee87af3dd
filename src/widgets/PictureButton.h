#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The game's picture buttons (START GAME, ENTER, CLEAR ALL, DONE, ...): a
// rounded, lightly shaded face with a capitalised caption, drawn in code so
// it stays crisp at any screen scale. It answers a left click, and Return or
// Space once Tab has given it the focus.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    struct Style {
        QColor face;
        QColor text;
        QColor frame;
    };
    static Style mainStyle();      // dark blue with cream capitals
    static Style steelBlueStyle(); // the tally window's buttons

    PictureButton(const QString &caption, QWidget *parent = nullptr, Style style = mainStyle());

    QString caption() const { return text; }
    // The font the caption is drawn in: the designed one, or a smaller size
    // of it when the caption would not fit captionRoom() (a translation).
    QFont captionFont() const;
    // The width a caption may take: the face without its rounded ends, where
    // a caption reads as cut off though none of it is clipped.
    int captionRoom() const;

    // Clicks the button as the mouse would (a screen reader's press); a
    // switched-off button, which the mouse cannot press, ignores it too.
    Q_INVOKABLE void click()
    {
        if (isEnabled())
            emit clicked();
    }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString text;
    Style style;
    bool hovered = false;
    bool pressed = false;
};
