#pragma once

#include <QLineEdit>

// A name box that limits typing to a number of characters but, unlike a
// plain maxLength, shows a longer name set by the program whole.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget *parent = nullptr, int typingLimit = 10);

    // Sets the text as it is, however long.
    void setName(const QString &name);
    int typingLimit() const { return limit; }

private:
    int limit;
};
