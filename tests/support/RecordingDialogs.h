#pragma once

#include "Dialogs.h"

#include <QStringList>

// Answers the game's message boxes without showing them and remembers what
// they said, in order ("message: ...", "error: ...", "confirm: ...").
class RecordingDialogs : public Dialogs {
public:
    void showMessage(const QString &text) override { said << QStringLiteral("message: ") + text; }
    void showError(const QString &text) override { said << QStringLiteral("error: ") + text; }
    bool confirm(const QString &question) override
    {
        said << QStringLiteral("confirm: ") + question;
        return answer;
    }

    QStringList said;
    bool answer = true;
};
