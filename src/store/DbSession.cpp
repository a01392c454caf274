#include "DbSession.h"

#include "ReadAheadVfs.h"
#include "SqlCipherPageProvider.h"
#include "SqlCipherRawKey.h"

#include <sqlite3.h>

#include <algorithm>

namespace tavrin {

namespace {

// Only whitespace and semicolons may follow the one statement of a text, so a value
// that slipped into the SQL can never add a second statement.
bool isBlankTail(const char* tail)
{
    for (; *tail != '\0'; ++tail) {
        const char c = *tail;
        if (c != ';' && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

// Sets the engine up once, before its first connection.
void SetUpEngine()
{
    static const bool setUp = [] {
        // A page cache would otherwise start by making and touching room for its first pages
        // at once, whether the file has that many or not: about 20 page faults a connection,
        // and on a virtual machine a fault costs as much as reading a page. Pages are now made
        // as they are read. Refused, harmlessly, when the engine is already set up.
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)setUp;
}

} // namespace

DbSession::~DbSession()
{
    close();
}

bool DbSession::open(const QString& path, const QByteArray& key, OpenMode mode)
{
    // An existing file first with the key derived here from its salt; should that not read
    // (a damaged file, another key), the engine's own derivation gives its own answer.
    if (mode == OpenMode::Existing && !key.isEmpty()) {
        if (const std::optional<QByteArray> rawKey = SqlCipherRawKey(path, key)) {
            if (openKeyed(path, *rawKey, mode)) {
                return true;
            }
        }
    }
    return openKeyed(path, key, mode);
}

bool DbSession::openBeside(const QString& path, const DbSession& other)
{
    if (!other.isOpen()) {
        close();
        m_lastError = QStringLiteral("not open");
        return false;
    }
    return openKeyed(path, QByteArray(other.m_openingKey), OpenMode::Existing);
}

bool DbSession::openKeyed(const QString& path, const QByteArray& key, OpenMode mode)
{
    close();
    m_lastError.clear();
    m_busy = false;
    sqlite3* db = nullptr;
    SetUpEngine();
    SqlCipherPageProvider::install();
    // A connection is used by one thread at a time (one opened on a helper thread is handed
    // over whole), so the engine's own locking of every call only costs time: a bulk load
    // makes close to a hundred calls a row.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX
        | (mode == OpenMode::CreateEmpty ? SQLITE_OPEN_CREATE : 0);
    // Through the read-ahead file system: reading a whole table would otherwise cost a system
    // call for every page.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, ReadAheadVfs::name());
    if (rc != SQLITE_OK) {
        m_lastError = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("cannot open");
        sqlite3_close_v2(db);
        return false;
    }
    if (!key.isEmpty() && sqlite3_key(db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    m_db = db;
    // A copy of its own, so that the wipe at close reaches the only copy.
    m_openingKey = QByteArray(key.constData(), key.size());

    // The engine opens lazily: reading the schema is what proves the file is a database
    // under this key. A file without tables (an empty or cut-off file) is no data file,
    // unless a new one is being built.
    sqlite3_stmt* probe = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
    bool usable = false;
    if (probe) {
        const bool read = sqlite3_step(probe) == SQLITE_ROW;
        usable = read && (mode == OpenMode::CreateEmpty || sqlite3_column_int64(probe, 0) > 0);
        if (!usable) {
            takeEngineError();
        }
        release(probe);
    }
    if (!usable) {
        if (m_lastError.isEmpty()) {
            m_lastError = QStringLiteral("file holds no tables");
        }
        close();
        return false;
    }
    return true;
}

void DbSession::close()
{
    finalizeAll();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    std::fill(m_openingKey.begin(), m_openingKey.end(), '\0');
    m_openingKey.clear();
}

void DbSession::finalizeAll()
{
    for (const CachedStatement& entry : m_cache) {
        sqlite3_finalize(entry.statement);
    }
    m_cache.clear();
}

void DbSession::takeEngineError()
{
    m_lastError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("not open");
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_OK;
    m_busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

sqlite3_stmt* DbSession::cachedStatement(const QString& sql)
{
    auto found = std::find_if(m_cache.begin(), m_cache.end(),
                              [&sql](const CachedStatement& entry) { return entry.sql == sql; });
    if (found != m_cache.end()) {
        const CachedStatement entry = *found;
        m_cache.erase(found);
        m_cache.push_back(entry);
        return entry.statement;
    }

    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()) + 1,
                                      &statement, &tail);
    if (rc != SQLITE_OK || statement == nullptr) {
        takeEngineError();
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (tail && !isBlankTail(tail)) {
        m_lastError = QStringLiteral("more than one statement");
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (m_cache.size() >= CacheSize) {
        sqlite3_finalize(m_cache.front().statement);
        m_cache.erase(m_cache.begin());
    }
    m_cache.push_back({sql, statement});
    return statement;
}

bool DbSession::bind(sqlite3_stmt* statement, const std::vector<DbValue>& params)
{
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(params.size())) {
        m_lastError = QStringLiteral("wrong number of values for the statement");
        return false;
    }
    int index = 1;
    for (const DbValue& value : params) {
        int rc = SQLITE_OK;
        switch (value.kind()) {
        case DbValue::Kind::Null:
            rc = sqlite3_bind_null(statement, index);
            break;
        case DbValue::Kind::Integer:
            rc = sqlite3_bind_int64(statement, index, value.toInt64());
            break;
        case DbValue::Kind::Real:
            rc = sqlite3_bind_double(statement, index, value.toReal());
            break;
        case DbValue::Kind::Text: {
            const QByteArray text = value.toText().toUtf8();
            rc = sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        case DbValue::Kind::Blob: {
            const QByteArray bytes = value.toBytes();
            rc = sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) {
            takeEngineError();
            return false;
        }
        ++index;
    }
    return true;
}

sqlite3_stmt* DbSession::prepare(const QString& sql, const std::vector<DbValue>& params)
{
    if (!m_db) {
        m_lastError = QStringLiteral("not open");
        return nullptr;
    }
    sqlite3_stmt* statement = cachedStatement(sql);
    if (!statement) {
        return nullptr;
    }
    if (!bind(statement, params)) {
        release(statement);
        return nullptr;
    }
    return statement;
}

void DbSession::release(sqlite3_stmt* statement)
{
    if (statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
}

DbValue DbSession::columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return DbValue(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return DbValue(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return DbValue(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return DbValue(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    default:
        break;
    }
    return DbValue();
}

} // namespace tavrin
