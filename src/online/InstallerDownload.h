#pragma once
// Downloads the update installer into an InstallerFile, asynchronously on
// the user-interface thread, bounded in size and in time. The network
// module fills it (NetworkInstallerDownload); the game holds only this.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class InstallerFile;

class InstallerDownload {
public:
    enum class Outcome {
        received,    // a whole 2xx reply is in the file
        aborted,     // an HTTP error, no connection, cut off, too large or too slow
        writeFailed, // the file could not take the data; see InstallerFile::error()
    };
    using Done = std::function<void(Outcome)>;

    virtual ~InstallerDownload() = default;

    // Starts the GET of `url` into `file` (already created) and returns at
    // once; `done` is called later unless `abandon` comes first.
    virtual void start(const std::string &url, InstallerFile &file, std::size_t maxBytes,
                       std::chrono::milliseconds timeout, Done done) = 0;
    // Gives up a download under way without calling `done`.
    virtual void abandon() = 0;
    virtual bool busy() const = 0;
};
