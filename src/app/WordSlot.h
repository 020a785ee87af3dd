#pragma once

#include <QPixmap>
#include <QWidget>

// One of the twelve slots of the word line. It shows a tile face or nothing
// (the word-line background shows through), keeps its tile code in its tag
// and its number, "1" to "12", in its hint.
class WordSlot : public QWidget {
    Q_OBJECT
public:
    WordSlot(int number, QWidget *parent);

    QString hint() const { return number; }
    int tag() const { return code; }
    // Keeps the tile code; a screen reader reads the slot as its letter.
    void setTag(int tile);

    void showFace(const QPixmap &face);
    void clearPicture();
    bool hasPicture() const { return !picture.isNull(); }

    // Clicks the slot as the mouse would (a screen reader's press).
    Q_INVOKABLE void click() { emit clicked(this); }

signals:
    void clicked(WordSlot *slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString number;
    int code = 0;
    QPixmap picture;
};
