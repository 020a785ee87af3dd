#pragma once

#include <QLineEdit>

// A name box that limits typing to a number of characters but, unlike
// QLineEdit's maxLength, shows a longer text set by the program whole.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget *parent = nullptr, int typingLimit = 10);

    int typingLimit() const { return limit; }

private:
    int limit;
};
