#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// A flat, owner-drawn button: a face, a caption and nested one-pixel frames.
// It lights up while the mouse is over it and shifts its caption one pixel
// while pressed. Its own Enabled flag (not QWidget's) switches off the
// highlight and OnClick while the control still receives the mouse. Tab
// gives it the focus; Return or Space then clicks it.
class TSelButton : public QWidget {
    Q_OBJECT
public:
    enum class Alignment { Left, Right, Center };
    enum class Look { Normal, Over, Down };

    explicit TSelButton(QWidget *parent = nullptr, const QString &name = QString());

    QString Caption() const { return caption; }
    void setCaption(const QString &text);
    QColor Color() const { return face; }
    void setColor(const QColor &color);
    QColor ColorOver() const { return faceOver; }
    void setColorOver(const QColor &color) { faceOver = color; }
    QColor ColorDown() const { return faceDown; }
    void setColorDown(const QColor &color) { faceDown = color; }
    QColor ColorOverCaption() const { return captionOver; }
    void setColorOverCaption(const QColor &color) { captionOver = color; }
    QColor ColorBorder() const { return border; }
    void setColorBorder(const QColor &color);
    int BorderWidth() const { return frames; }
    void setBorderWidth(int count);
    Alignment alignment() const { return align; }
    void setAlignment(Alignment value);
    bool Enabled() const { return enabledFlag; }
    void setButtonEnabled(bool value) { enabledFlag = value; }
    QFont Font() const { return captionFont; }
    void setFont(const QFont &font);
    QColor FontColor() const { return captionColor; }
    void setFontColor(const QColor &color);
    int Tag() const { return tag; }
    void setTag(int value) { tag = value; }

    // The look the button shows now; tests read it instead of pixels.
    Look look() const { return currentLook; }

    // Gives the button the dark-blue style every window of the game uses.
    void applyGameStyle();

    // Where the caption's top-left corner goes for a given look; exposed so
    // the drawing rule can be checked without comparing pixels.
    QPointF captionOrigin(Look look) const;
    // The font the caption is drawn in: Font(), or a smaller size of it when
    // the caption would run past the frames (a translation).
    QFont drawnFont() const;

    QSize sizeHint() const override { return {105, 20}; }

    // Clicks the button as the mouse would (a screen reader's press); like a
    // click, it does nothing while the button's own Enabled flag is off.
    Q_INVOKABLE void click();

signals:
    void OnClick(TSelButton *sender);
    void OnMouseDown(TSelButton *sender);
    void OnMouseUp(TSelButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showLook(Look look);
    QPointF originIn(const QFont &font, Look look) const;
    void mouseEntered();
    void mouseLeft();

    QString caption;
    QColor face;
    QColor faceOver{132, 185, 164};
    QColor faceDown{132, 185, 164};
    QColor captionOver{Qt::black};
    QColor border{128, 128, 128};
    int frames = 1;
    Alignment align = Alignment::Left;
    bool enabledFlag = true;
    QFont captionFont;
    QColor captionColor{Qt::gray};
    int tag = 0;

    Look currentLook = Look::Normal;
    bool leftHeld = false; // a left press started on this button
    bool mouseInside = false;
};
