#include "NameEdit.h"

#include <QValidator>

namespace {
// Refuses an edit that would make the text longer than the limit while it is
// growing; shortening a long stored name is always allowed.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int limit) : QValidator(edit), edit(edit), limit(limit) {}

    State validate(QString &input, int &) const override
    {
        if (input.size() <= limit || input.size() <= edit->text().size())
            return Acceptable;
        return Invalid;
    }

private:
    QLineEdit *edit;
    int limit;
};
} // namespace

NameEdit::NameEdit(QWidget *parent, int typingLimit) : QLineEdit(parent), limit(typingLimit)
{
    setValidator(new TypingLimit(this, typingLimit));
}
