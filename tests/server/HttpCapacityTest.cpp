// The connection cap against the process's descriptor limit: the soft
// limit is raised to the hard one where the cap needs it, and the cap
// lowered where even the hard one is short. Run in a child process, whose
// limits the test may lower for good.
#include "HttpDaemon.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int capFor(int wanted)
{
    HttpLimits limits;
    limits.maxConnections = wanted;
    const HttpDaemon daemon(limits, {}, {}, [](const HttpRequest &) { return HttpReply::text(200, "ok"); });
    return daemon.connectionCap();
}

rlim_t softLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

// What the child checks, as its exit status: 0 when all holds.
int checkInChild()
{
    const rlimit low{256, 1024};
    if (setrlimit(RLIMIT_NOFILE, &low) != 0)
        return 10;
    if (capFor(100) != 100 || softLimit() != 256)
        return 1; // a cap that fits leaves the limit alone
    if (capFor(500) != 500 || softLimit() != 1024)
        return 2; // one that does not raises the soft limit to the hard one
    const int lowered = capFor(5000);
    if (lowered >= 1024 - 100 || lowered < 1024 / 2)
        return 3; // one past the hard limit is lowered to fit, with room for other files
    return 0;
}

TEST(HttpCapacity, TheConnectionCapFitsTheDescriptorLimit)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(checkInChild());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
