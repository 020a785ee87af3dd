// A save killed at each of its steps that reach the disk, one step per child
// process. Whichever step the child dies before, the target is whole: the old
// content until the rename, the new one after it, never a mix, and never
// missing when it was there before. The temporary file a killed save leaves
// trips up neither the next save nor the sweep at the next start.
//
// The steps are not listed here: a child that is not killed reports them, and
// every one it reports becomes a kill point. A killed process loses nothing
// the kernel already holds, so the kills show what a crash of the game does;
// what a power cut would do rests on the order of the syncs and the rename,
// which the unbroken run's steps are checked for.
#include "DurableFile.h"
#include "DurableKillPoints.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using durable::Durability;
using durable::killpoints::Step;
using testsupport::TempFolder;

namespace {

// Far more steps than a save of three pieces takes; a run that reports more
// is stuck in a loop, and the test forks no more children than this per case.
constexpr std::size_t mostSteps = 64;
// A child still alive after this long is hung; the alarm ends it.
constexpr unsigned childSeconds = 10;

const char *nameOf(Step step)
{
    switch (step) {
    case Step::create:
        return "create";
    case Step::write:
        return "write";
    case Step::syncData:
        return "sync data";
    case Step::rename:
        return "rename";
    case Step::syncFolder:
        return "sync folder";
    }
    return "?";
}

std::string namesOf(const std::vector<Step> &steps)
{
    std::string names;
    for (const Step step : steps)
        names += std::string(names.empty() ? "" : ", ") + nameOf(step);
    return names;
}

// The new version goes in as several writes, as the tally's container does,
// and is far longer than the old one, so that a mix of the two shows.
const std::vector<std::string> newPieces = {"header of the new version|", std::string(5000, 'n'), "|its end"};

std::string newContent()
{
    std::string all;
    for (const std::string &piece : newPieces)
        all += piece;
    return all;
}

// The child's side: each step it reaches goes down the pipe to the parent
// before it is taken, and the one numbered `killAt` (from 1) is never taken.
int reportTo = -1;
std::size_t killAt = 0;
std::size_t reached = 0;

void onStep(Step step)
{
    const char code = static_cast<char>(step);
    if (::write(reportTo, &code, 1) != 1)
        ::_exit(3);
    if (++reached == killAt)
        ::raise(SIGKILL);
}

struct ChildSave {
    bool killed = false; // by the SIGKILL of its kill point
    int status = -1;     // its exit status when it was not killed: 0 saved, 2 threw
    std::vector<Step> steps;
};

// Saves the new version to `target` in a child process that is killed just
// before its step `at` (0: never).
ChildSave saveInChild(const fs::path &target, Durability durability, std::size_t at)
{
    ChildSave run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(childSeconds);
        reportTo = pipeEnds[1];
        killAt = at;
        durable::killpoints::setHook(onStep);
        try {
            durable::PendingFile next(target);
            for (const std::string &piece : newPieces)
                next.write(piece);
            next.commit(durability);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    char code = 0;
    while (::read(pipeEnds[0], &code, 1) == 1) {
        run.steps.push_back(static_cast<Step>(code));
        if (run.steps.size() > mostSteps) {
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::optional<std::string> contentOf(const fs::path &file)
{
    if (!fs::exists(file))
        return std::nullopt;
    return testsupport::readFile(file);
}

std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::ptrdiff_t indexOf(const std::vector<Step> &steps, Step step)
{
    return std::find(steps.begin(), steps.end(), step) - steps.begin();
}

struct Case {
    const char *name;
    bool existed;     // the target holds an old version before the save
    bool throughLink; // the save goes to a symbolic link to the target
    Durability durability;
};

// Names the case in the test's listing, in place of its bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class KilledSave : public ::testing::TestWithParam<Case> {
protected:
    // The path the save is given, and the file it lands in.
    fs::path saved() const { return GetParam().throughLink ? folder / "link.tld" : target(); }
    fs::path target() const { return folder / "quarnelsolotally.tld"; }

    std::optional<std::string> oldContent() const
    {
        return GetParam().existed ? std::optional<std::string>("the old version") : std::nullopt;
    }

    // The folder as it was before the save.
    void reset() const
    {
        for (const auto &entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
        if (const auto old = oldContent())
            folder.write(target().filename().string(), *old);
        if (GetParam().throughLink)
            fs::create_symlink(target().filename(), saved());
    }

    // What the folder holds once every leftover is gone.
    std::set<std::string> wholeFolder() const
    {
        std::set<std::string> names;
        if (fs::exists(target()))
            names.insert(target().filename().string());
        if (GetParam().throughLink)
            names.insert(saved().filename().string());
        return names;
    }

    TempFolder folder;
};

TEST_P(KilledSave, LeavesTheOldFileOrTheNewOneAtEveryStep)
{
    const Durability durability = GetParam().durability;

    reset();
    const ChildSave whole = saveInChild(saved(), durability, 0);
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(whole.status, 0) << "the unbroken save";
    ASSERT_LE(whole.steps.size(), mostSteps);
    EXPECT_EQ(contentOf(target()), newContent());
    EXPECT_EQ(namesIn(folder.path()), wholeFolder());
    EXPECT_EQ(fs::is_symlink(saved()), GetParam().throughLink) << "a link stays a link";

    // The steps a kill cannot judge: the file is created first and put in
    // place once; a synced save has its bytes on the disk before the rename
    // and syncs the folder after it, and a cache syncs nothing.
    const std::vector<Step> &steps = whole.steps;
    SCOPED_TRACE("the steps: " + namesOf(steps));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), Step::create);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), Step::rename), 1);
    EXPECT_GE(std::count(steps.begin(), steps.end(), Step::write), static_cast<std::ptrdiff_t>(newPieces.size()));
    const std::ptrdiff_t renameAt = indexOf(steps, Step::rename);
    const auto lastWrite = std::find(steps.rbegin(), steps.rend(), Step::write).base() - steps.begin() - 1;
    if (durability == Durability::synced) {
        EXPECT_LT(lastWrite, indexOf(steps, Step::syncData));
        EXPECT_LT(indexOf(steps, Step::syncData), renameAt);
        EXPECT_LT(renameAt, indexOf(steps, Step::syncFolder));
        EXPECT_NE(indexOf(steps, Step::syncFolder), static_cast<std::ptrdiff_t>(steps.size())) << "no folder sync";
    } else {
        EXPECT_EQ(std::count(steps.begin(), steps.end(), Step::syncData), 0);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), Step::syncFolder), 0);
    }

    for (std::size_t at = 1; at <= steps.size(); ++at) {
        const Step step = steps[at - 1];
        SCOPED_TRACE("killed before step " + std::to_string(at) + ", " + nameOf(step));
        reset();
        const ChildSave killed = saveInChild(saved(), durability, at);
        ASSERT_TRUE(killed.killed) << "exit status " << killed.status;
        ASSERT_EQ(namesOf(killed.steps), namesOf({steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at)}))
            << "the unbroken save's steps up to the kill";

        const bool renamed = static_cast<std::ptrdiff_t>(at) - 1 > renameAt;
        EXPECT_EQ(contentOf(target()), renamed ? std::optional<std::string>(newContent()) : oldContent());
        EXPECT_EQ(fs::is_symlink(saved()), GetParam().throughLink) << "a link stays a link";

        // The next save goes through with the dead one's file still there...
        EXPECT_NO_THROW(durable::replaceFile(saved(), "a later version"));
        EXPECT_EQ(contentOf(target()), "a later version");
        // ...and the sweep at the next start removes that file: one that was
        // created and never put in place.
        const bool leftOver = at > 1 && !renamed;
        EXPECT_EQ(durable::clearLeftovers(saved()), leftOver ? 1 : 0);
        EXPECT_EQ(namesIn(folder.path()), wholeFolder()) << "nothing else is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledSave,
                         ::testing::Values(Case{"OverAnOldFile", true, false, Durability::synced},
                                           Case{"ANewFile", false, false, Durability::synced},
                                           Case{"OverAnOldFileThroughALink", true, true, Durability::synced},
                                           Case{"OverAnOldCache", true, false, Durability::cache}),
                         [](const ::testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });

} // namespace
