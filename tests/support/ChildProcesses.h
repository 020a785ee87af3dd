#pragma once
// Tests that race several processes against one file wait for them alike:
// every child must have ended by itself with status 0.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>

#include <vector>

namespace testsupport {

inline void expectEveryChildSucceeds(const std::vector<pid_t> &children)
{
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

} // namespace testsupport
