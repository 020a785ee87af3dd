#pragma once
// Bringing a database to the newest schema: the one runner both engines use.
//
// The rule: each step and the bump of schema_version that records it commit
// in one transaction, and the version is read inside that transaction. A
// step that fails leaves the database at the step before it; a server that
// finds a step already taken by another goes on from there.

#include <span>
#include <string>

// What the runner needs of an engine's connection. Every call throws
// StoreError on failure.
class SchemaSession {
public:
    virtual ~SchemaSession() = default;
    // Runs statements outside any transaction the runner opened.
    virtual void execute(const char *sql) = 0;
    // Opens a transaction that holds the database's write lock until it ends.
    virtual void beginWrite() = 0;
    virtual void commit() = 0;
    // Ends the open transaction without its changes; never throws.
    virtual void rollback() noexcept = 0;
    // The number in schema_version.
    virtual int version() = 0;
};

// Creates schema_version when missing, then takes steps[version] onwards.
// Throws StoreError naming `database` when the database records a later
// version than `steps` knows, and passes on the failure of any step.
void migrateSchema(SchemaSession &session, std::span<const char *const> steps, const std::string &database);
