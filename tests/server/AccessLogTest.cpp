// The access log over HTTP: a line per request, and nothing in it that
// a client sends to prove who it is or as its body.
#include "LoopbackServer.h"
#include "RawClient.h"
#include "TestStores.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessLogOverHttp, CredentialsAndBodiesNeverReachTheLog)
{
    testsupport::TempFolder folder;
    FreshDatabase database(Engine::sqlite, folder);
    const auto store = database.open();
    const std::string logPath = (folder / "access.log").string();
    std::FILE *logFile = std::fopen(logPath.c_str(), "w");
    ASSERT_NE(logFile, nullptr);
    {
        AccessLog log(logFile);
        ScoreServerConfig config = LoopbackServer::defaults();
        config.accessLog = &log;
        LoopbackServer server(*store, config);
        const std::string requests[] = {
            getRequest("/healthz", "Authorization: Bearer s3cret-token\r\nCookie: session=s3cret-cookie\r\n"),
            "POST /healthz HTTP/1.1\r\nHost: x\r\nAuthorization: Basic s3cret-basic\r\nContent-Length: 20\r\n\r\n"
            "password=s3cret-body",
        };
        for (const std::string &request : requests) {
            RawClient client(server.port());
            ASSERT_TRUE(client.send(request));
            EXPECT_NE(statusOf(client.readUntilClosed(std::chrono::seconds(3))), 0);
        }
    }
    std::fclose(logFile);
    const std::string log = testsupport::readFile(logPath);
    EXPECT_NE(log.find("\"GET /healthz HTTP/1.1\" 200"), std::string::npos) << log;
    EXPECT_NE(log.find("\"POST /healthz HTTP/1.1\" 405"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
}

} // namespace
