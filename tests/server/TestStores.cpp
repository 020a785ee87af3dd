#include "TestStores.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// The server's address, written by the fixture that started it.
std::string maintenanceAddress()
{
    const char *state = std::getenv("QS_TEST_POSTGRES_STATE");
    if (!state)
        throw std::runtime_error("QS_TEST_POSTGRES_STATE is not set: run the PostgreSQL tests through ctest");
    std::ifstream file(std::string(state) + "/url");
    std::string address;
    if (!std::getline(file, address) || address.empty())
        throw std::runtime_error("no throwaway PostgreSQL server is running (see scripts/pg-throwaway.sh)");
    return address;
}

void runSql(const std::string &address, const std::string &sql)
{
    PGconn *connection = PQconnectdb(address.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("cannot reach the test PostgreSQL server: " + message);
    }
    PGresult *result = PQexec(connection, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!ok)
        throw std::runtime_error(sql + ": " + message);
}

// "postgresql://postgres@/postgres?host=..." -> the same with another database.
std::string withDatabase(const std::string &address, const std::string &database)
{
    const std::size_t slash = address.find("@/");
    const std::size_t query = address.find('?', slash);
    return address.substr(0, slash + 2) + database + address.substr(query);
}

} // namespace

std::string engineName(Engine engine)
{
    return engine == Engine::sqlite ? "SQLite" : "PostgreSQL";
}

FreshDatabase::FreshDatabase(Engine engine, const testsupport::TempFolder &folder) : engine(engine)
{
    if (engine == Engine::sqlite) {
        where = (folder / "scores.sqlite").string();
        return;
    }
    static std::atomic<int> made{0};
    databaseName = "scores_" + std::to_string(getpid()) + "_" + std::to_string(made++);
    const std::string maintenance = maintenanceAddress();
    runSql(maintenance, "CREATE DATABASE " + databaseName);
    where = withDatabase(maintenance, databaseName);
}

FreshDatabase::~FreshDatabase()
{
    if (engine != Engine::postgres)
        return;
    try {
        runSql(maintenanceAddress(), "DROP DATABASE IF EXISTS " + databaseName + " WITH (FORCE)");
    } catch (const std::exception &) {
        // The server goes away with the fixture anyway.
    }
}
