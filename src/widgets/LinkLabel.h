#pragma once

#include <QLabel>

// A text that opens a web page: a label that answers a left click, shown
// with a hand cursor, reached by Tab and pressed by Return, Enter or Space,
// and read by a screen reader as a link named by its text. Its text is plain
// text, never markup.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr, const QString &name = QString());

    // Clicks the link as the mouse would (a key, a screen reader's press).
    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed = false;
};
