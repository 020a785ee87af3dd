#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

QString errorBoxText(const QString &message)
{
    if (message.isEmpty() || QStringLiteral(".!?:;,").contains(message.back()))
        return message;
    return message + QLatin1Char('.');
}

void MessageBoxDialogs::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quarnel Solo"), text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBoxDialogs::showError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quarnel Solo"), errorBoxText(text), QMessageBox::Ok,
                    parent);
    box.exec();
}

bool MessageBoxDialogs::confirm(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quarnel Solo"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
