#include "SchemaMigration.h"

#include "ScoreStore.h"

void migrateSchema(SchemaSession &session, std::span<const char *const> steps, const std::string &database)
{
    // Both statements are harmless when another server ran them first.
    session.execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    session.execute("INSERT INTO schema_version (version) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version)");
    const int newest = static_cast<int>(steps.size());
    for (;;) {
        session.beginWrite();
        try {
            const int version = session.version();
            if (version < 0)
                throw StoreError(database + " has schema version " + std::to_string(version)
                                 + ", which no server writes");
            if (version > newest)
                throw StoreError(database + " has schema version " + std::to_string(version)
                                 + ", newer than this server knows; use a newer server");
            if (version == newest) {
                session.commit();
                return;
            }
            session.execute(steps[static_cast<std::size_t>(version)]);
            session.execute(("UPDATE schema_version SET version = " + std::to_string(version + 1)).c_str());
            session.commit();
        } catch (...) {
            session.rollback();
            throw;
        }
    }
}
