#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// Tiles a small picture over the whole of a window. It paints from the
// window's paint event before the window's own painting, which then draws on
// top; destroying it gives the window back its own paint handling.
class TLbBackground : public QObject {
    Q_OBJECT
public:
    explicit TLbBackground(QWidget *owner);
    ~TLbBackground() override;

    // Hooks the owner's paint event; call once the owner is built.
    void Loaded();

    const QPixmap &Image() const { return picture; }
    void setImage(const QPixmap &image);
    bool Enabled() const { return enabledFlag; }
    void setEnabled(bool value);

    // Paints the tiles that meet `area` (owner coordinates) onto the owner;
    // runs at the start of every paint event with the region it asks for.
    void paintTiles(QPainter &painter, const QRect &area) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> form;
    QPixmap picture;
    bool enabledFlag = true;
    bool hooked = false;
};
