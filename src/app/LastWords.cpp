#include "LastWords.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

std::function<void()> &lastWordsSlot()
{
    static std::function<void()> slot;
    return slot;
}

// True when words were said.
bool sayLastWords()
{
    // Moved out first, so the words are said once even if they end in exit().
    std::function<void()> words = std::move(lastWordsSlot());
    lastWordsSlot() = nullptr;
    if (!words)
        return false;
    words();
    return true;
}

void sayLastWordsAtExit()
{
    sayLastWords();
}

QtMessageHandler shownBy = nullptr;

// Qt's X11 platform gives this warning, and nothing else, right before it
// calls exit() for a connection that broke.
bool tellsOfLostDisplay(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

bool onMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void watchMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    shownBy(type, context, message);
    // The words touch the windows' objects, which live on the main thread;
    // from any other thread exit() says them instead.
    if (!tellsOfLostDisplay(type, message) || !onMainThread())
        return;
    if (sayLastWords()) {
        std::fflush(nullptr);
        ::_exit(1);
    }
}

} // namespace

void setLastWords(std::function<void()> lastWords)
{
    static const bool registered = [] {
        shownBy = qInstallMessageHandler(watchMessage);
        return std::atexit(sayLastWordsAtExit) == 0;
    }();
    (void)registered;
    lastWordsSlot() = std::move(lastWords);
}
