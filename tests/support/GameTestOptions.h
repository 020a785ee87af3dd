#pragma once

#include "RecordingDialogs.h"
#include "RecordingSoundOutput.h"
#include "mainform.h"
#include "TempFolder.h"

// How tests build a main window: its settings, tally and word-list copy in
// the test's own folder, its message boxes answered by `dialogs`, and its
// sounds written down in `heard` (or dropped) instead of played.
inline TmainOptions gameTestOptions(const testsupport::TempFolder &folder, RecordingDialogs &dialogs,
                                    QStringList *heard = nullptr)
{
    TmainOptions options;
    options.dialogs = &dialogs;
    options.dataFolder = QString::fromStdString(folder.path().string()) + QLatin1Char('/');
    options.wordCopyFolder = folder / "words";
    options.soundOutput = [heard] { return std::make_unique<RecordingSoundOutput>(heard); };
    return options;
}
