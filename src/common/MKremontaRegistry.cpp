#include "common/MKremontaRegistry.h"

#include "platform/MBackgroundQueue.h"
#include "platform/MDialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>
#include <atomic>
#include <memory>
#include <optional>
#include <cstring>
#include <sys/stat.h>

namespace {
const QString ProductKey = QStringLiteral("\\Software\\Orbelk\\Tavrino\\");
const int BusyTimeoutMs = 5000;

// SQLite's result codes for a file that is not (or no longer) a database.
bool IsCorruptionError(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// SQLite's result codes for a database that another connection holds locked.
bool IsBusyError(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

QString NextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("MKremontaRegistry-%1").arg(++counter);
}

bool Exec(QSqlDatabase& db, const QString& statement, QSqlError* error = nullptr)
{
    QSqlQuery query(db);
    const bool ok = query.exec(statement);
    if (!ok && error)
        *error = query.lastError();
    return ok;
}

// Moves a damaged database (and its journal files) aside so that a fresh one can start.
QString MoveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString target = path + QStringLiteral(".beschaedigt-") + stamp;
    QFile::remove(target);
    QFile::rename(path, target);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return target;
}

void ReportMovedAsideOnce(const QString& path, const QString& movedTo)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    MDialogs::Instance().ShowMessage(
        QStringLiteral("Die Einstellungsdatei %1 war beschädigt. Sie wurde nach %2 verschoben; "
                       "Tavrino beginnt mit neuen Einstellungen.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(movedTo)),
        MDialogs::MessageKind::Warning);
}

QByteArray DoubleToBytes(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

double BytesToDouble(const QByteArray& bytes)
{
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The stored integer of a REG_DWORD value, if it is one.
std::optional<int> DwordOf(const QVariant& data)
{
    bool ok = false;
    const qlonglong value = data.toLongLong(&ok);
    if (!ok || data.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    return static_cast<int>(static_cast<qint32>(value));
}

// What tells one state of the database file from another: a file replaced, or changed by
// anything but an SQLite connection's own commits, no longer matches.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = -1;
    timespec Modified = {};

    static std::optional<FileIdentity> Of(const QString& path)
    {
        struct stat info = {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return std::nullopt;
        return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    }
    bool operator==(const FileIdentity& other) const
    {
        return Device == other.Device && Inode == other.Inode && Size == other.Size
               && Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec;
    }
};
} // namespace

ERegistryException::ERegistryException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

// One open database shared by the store objects alive at the same time. When the last of them
// ends, the connection commits and stays open for the next store object on the same file, as
// long as the file is unchanged: opening, checking and closing (with its checkpoint) for every
// routine cost the start and the close of the program more than all their reads and writes.
struct MKremontaRegistry::Connection {
    QString DatabasePath;
    QString Name = NextConnectionName();
    int Users = 0;
    bool IsOpen = false;
    bool InTransaction = false;
    std::optional<FileIdentity> OpenedFile; // the file as it was when last used
    // Keys known to exist; forgotten when a transaction that may have made them rolls back.
    QSet<QString> KnownKeys;
    // The statements every read and write runs, prepared once per connection.
    std::unique_ptr<QSqlQuery> KeyLookup, ValueRead, ValueWrite;

    QSqlDatabase Database() const { return QSqlDatabase::database(Name, false); }
    QSqlQuery* Prepared(std::unique_ptr<QSqlQuery>& query, const QString& statement);
    bool Open();
    bool BeginWriting();
    void Commit();
    bool PassesQuickCheck(QSqlDatabase& db);
    void Close();
    bool FileUnchanged() const { return OpenedFile && FileIdentity::Of(DatabasePath) == OpenedFile; }

    static Connection* Acquire(const QString& databasePath);
    static void Release(Connection* connection);
    static void Destroy(Connection* connection);
    static QHash<QString, Connection*>& OpenConnections()
    {
        static QHash<QString, Connection*> connections;
        return connections;
    }
    // The open connection no store object uses at the moment; at most one is kept.
    static Connection*& Idle()
    {
        static Connection* idle = nullptr;
        return idle;
    }
};

MKremontaRegistry::Connection* MKremontaRegistry::Connection::Acquire(const QString& databasePath)
{
    if (Connection* idle = Idle(); idle && (idle->DatabasePath != databasePath || !idle->FileUnchanged()))
        Destroy(idle);
    Idle() = nullptr;
    Connection*& connection = OpenConnections()[databasePath];
    if (!connection) {
        connection = new Connection;
        connection->DatabasePath = databasePath;
    }
    ++connection->Users;
    if (!connection->IsOpen)
        connection->IsOpen = connection->Open();
    return connection;
}

void MKremontaRegistry::Connection::Release(Connection* connection)
{
    if (--connection->Users > 0)
        return;
    connection->Commit();
    if (!connection->IsOpen) {
        Destroy(connection);
        return;
    }
    // Read after the commit, which may have checkpointed into the file.
    connection->OpenedFile = FileIdentity::Of(connection->DatabasePath);
    if (Connection* idle = Idle(); idle && idle != connection)
        Destroy(idle);
    Idle() = connection;
    // Closed before the application object and the SQL plugin go, when nobody did so earlier.
    static bool closedAtExit = false;
    if (!closedAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(&MKremontaRegistry::CloseIdleConnection);
        closedAtExit = true;
    }
}

// The prepared statement, or null when it cannot be prepared (tried again next time).
QSqlQuery* MKremontaRegistry::Connection::Prepared(std::unique_ptr<QSqlQuery>& query, const QString& statement)
{
    if (!query) {
        query = std::make_unique<QSqlQuery>(Database());
        if (!query->prepare(statement))
            query.reset();
    }
    return query.get();
}

void MKremontaRegistry::Connection::Close()
{
    KeyLookup.reset();
    ValueRead.reset();
    ValueWrite.reset();
    KnownKeys.clear();
    if (IsOpen)
        Database().close();
    QSqlDatabase::removeDatabase(Name);
    IsOpen = false;
}

void MKremontaRegistry::Connection::Destroy(Connection* connection)
{
    if (Idle() == connection)
        Idle() = nullptr;
    connection->Close();
    OpenConnections().remove(connection->DatabasePath);
    delete connection;
}

void MKremontaRegistry::LoadDriverInBackground()
{
    MBackgroundQueue::Post([] {
        // A connection of the worker's own, made and removed there: loading the driver plugin
        // is the point. The store's connections are all made on the UI thread.
        const QString name = QStringLiteral("MKremontaRegistry-driver");
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QSqlDatabase::removeDatabase(name);
    });
}

void MKremontaRegistry::CloseIdleConnection()
{
    if (Connection* idle = Connection::Idle())
        Connection::Destroy(idle);
}

bool MKremontaRegistry::Connection::Open()
{
    if (!QDir().mkpath(QFileInfo(DatabasePath).absolutePath()))
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlDatabase db = QSqlDatabase::contains(Name)
                              ? Database()
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(DatabasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open())
            return false;
        QSqlError error;
        const bool ready =
            Exec(db, QStringLiteral("PRAGMA journal_mode=WAL"), &error)
            && Exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS keys("
                                       "path TEXT PRIMARY KEY COLLATE NOCASE)"), &error)
            && Exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS vals("
                                       "path TEXT NOT NULL COLLATE NOCASE, "
                                       "name TEXT NOT NULL COLLATE NOCASE, "
                                       "type INTEGER NOT NULL, data BLOB, "
                                       "PRIMARY KEY(path, name))"), &error)
            && Exec(db, QStringLiteral("SELECT count(*) FROM keys"), &error);
        if (ready && PassesQuickCheck(db)) {
            OpenedFile = FileIdentity::Of(DatabasePath);
            return true;
        }
        db.close();
        // A file whose tables open but whose pages are damaged counts as not a database.
        const bool damaged = ready || IsCorruptionError(error);
        if (attempt > 0 || !damaged)
            return false;
        ReportMovedAsideOnce(DatabasePath, MoveAside(DatabasePath));
    }
    return false;
}

bool MKremontaRegistry::Connection::PassesQuickCheck(QSqlDatabase& db)
{
    // At every open: the store is small, and a check once per process would miss a file that
    // was replaced meanwhile.
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
           && query.value(0).toString() == QLatin1String("ok") && !query.next();
}

bool MKremontaRegistry::IsWritable()
{
    if (!Shared->IsOpen)
        Shared->IsOpen = Shared->Open();
    if (!Shared->IsOpen)
        return false;
    if (Shared->InTransaction)
        return true;
    QSqlDatabase db = Shared->Database();
    QSqlError error;
    if (Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        Shared->InTransaction = true;
        return true;
    }
    // Another instance writing at this moment does not make the store read-only.
    return IsBusyError(error);
}

bool MKremontaRegistry::Connection::BeginWriting()
{
    if (!InTransaction) {
        QSqlDatabase db = Database();
        InTransaction = Exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    }
    return InTransaction;
}

void MKremontaRegistry::Connection::Commit()
{
    if (!InTransaction)
        return;
    InTransaction = false;
    QSqlDatabase db = Database();
    QSqlError error;
    if (Exec(db, QStringLiteral("COMMIT"), &error))
        return;
    Exec(db, QStringLiteral("ROLLBACK"));
    KnownKeys.clear();
    MDialogs::Instance().ShowMessage(
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n%1").arg(error.text()),
        MDialogs::MessageKind::Error);
}

MKremontaRegistry::MKremontaRegistry()
    : MKremontaRegistry(DefaultDatabasePath())
{
}

MKremontaRegistry::MKremontaRegistry(const QString& databasePath)
    : Shared(Connection::Acquire(databasePath))
{
}

MKremontaRegistry::~MKremontaRegistry()
{
    Connection::Release(Shared);
}

QString MKremontaRegistry::DefaultDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Orbelk/Tavrino/registry.sqlite3");
}

QString MKremontaRegistry::KeyPath(const QString& section)
{
    return (ProductKey + section).split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

// Opens the section's key, creating it and its parents when missing (as the registry does).
bool MKremontaRegistry::OpenKey(const QString& section)
{
    if (!Shared->IsOpen)
        return false;
    const QString path = KeyPath(section);
    if (Shared->KnownKeys.contains(path))
        return true;
    QSqlQuery* lookup = Shared->Prepared(Shared->KeyLookup, QStringLiteral("SELECT 1 FROM keys WHERE path = ?"));
    if (!lookup)
        return false;
    lookup->bindValue(0, path);
    const bool looked = lookup->exec();
    const bool found = looked && lookup->next();
    lookup->finish();
    if (!looked)
        return false;
    if (!found) {
        if (!Shared->BeginWriting())
            return false;
        QSqlQuery insert(Shared->Database());
        insert.prepare(QStringLiteral("INSERT OR IGNORE INTO keys(path) VALUES (?)"));
        const QStringList parts = path.split(QLatin1Char('\\'));
        for (int count = 1; count <= parts.size(); ++count) {
            insert.bindValue(0, parts.mid(0, count).join(QLatin1Char('\\')));
            if (!insert.exec())
                return false;
        }
    }
    Shared->KnownKeys.insert(path);
    return true;
}

MKremontaRegistry::StoredValue MKremontaRegistry::ReadValue(const QString& section,
                                                            const QString& name)
{
    QSqlQuery* query =
        Shared->Prepared(Shared->ValueRead, QStringLiteral("SELECT type, data FROM vals WHERE path = ? AND name = ?"));
    if (!query)
        return {};
    query->bindValue(0, KeyPath(section));
    query->bindValue(1, name);
    StoredValue value;
    if (query->exec() && query->next())
        value = {true, query->value(0).toInt(), query->value(1)};
    // Reset at once: a statement left running would hold its read snapshot of the file.
    query->finish();
    return value;
}

// True when the stored value is exactly this one, in type and data (an empty text stored as NULL
// by another tool is not).
bool MKremontaRegistry::StoredValue::Equals(ValueType type, const QVariant& data) const
{
    if (!Is(type) || Data.isNull())
        return false;
    switch (type) {
    case ValueType::RegDword:
        return Data.typeId() != QMetaType::QByteArray && Data.typeId() != QMetaType::QString
               && Data.toLongLong() == data.toLongLong();
    case ValueType::RegBinary:
        return Data.typeId() == QMetaType::QByteArray && Data.toByteArray() == data.toByteArray();
    case ValueType::RegSz:
    case ValueType::RegExpandSz:
        return Data.typeId() == QMetaType::QString && Data.toString() == data.toString();
    }
    return false;
}

bool MKremontaRegistry::WriteValue(const QString& section, const QString& name, ValueType type,
                                   const QVariant& data)
{
    if (!OpenKey(section))
        return false;
    // The close path stores every setting; most are unchanged, and rewriting them would cost a
    // commit with its disk syncs for nothing.
    if (ReadValue(section, name).Equals(type, data))
        return true;
    if (!Shared->BeginWriting())
        return false;
    QSqlQuery* query = Shared->Prepared(
        Shared->ValueWrite, QStringLiteral("INSERT OR REPLACE INTO vals(path, name, type, data) VALUES (?, ?, ?, ?)"));
    if (!query)
        return false;
    query->bindValue(0, KeyPath(section));
    query->bindValue(1, name);
    query->bindValue(2, int(type));
    query->bindValue(3, data);
    const bool written = query->exec();
    query->finish();
    return written;
}

bool MKremontaRegistry::ReadBool(const QString& section, const QString& name, bool defaultValue)
{
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

int MKremontaRegistry::ReadInteger(const QString& section, const QString& name, int defaultValue)
{
    if (!OpenKey(section))
        return defaultValue;
    const StoredValue value = ReadValue(section, name);
    if (!value.Is(ValueType::RegDword))
        return defaultValue;
    return DwordOf(value.Data).value_or(defaultValue);
}

double MKremontaRegistry::ReadFloat(const QString& section, const QString& name,
                                    double defaultValue)
{
    if (!OpenKey(section))
        return defaultValue;
    const StoredValue value = ReadValue(section, name);
    if (!value.Is(ValueType::RegBinary))
        return defaultValue;
    const QByteArray bytes = value.Data.toByteArray();
    return bytes.size() == 8 ? BytesToDouble(bytes) : defaultValue;
}

QString MKremontaRegistry::ReadString(const QString& section, const QString& name,
                                      const QString& defaultValue)
{
    if (!OpenKey(section))
        return defaultValue;
    const StoredValue value = ReadValue(section, name);
    if (!value.Found)
        return QString();
    if (!value.Is(ValueType::RegSz) && !value.Is(ValueType::RegExpandSz))
        return defaultValue;
    return value.Data.toString();
}

void MKremontaRegistry::WriteOrRaise(const QString& section, const QString& name, ValueType type,
                                     const QVariant& data)
{
    if (!Shared->IsOpen)
        Shared->IsOpen = Shared->Open(); // the registry tries once more to create the key
    if (!WriteValue(section, name, type, data))
        throw ERegistryException(QStringLiteral("Fehler beim Setzen der Daten für '%1'").arg(name));
}

void MKremontaRegistry::WriteBool(const QString& section, const QString& name, bool value)
{
    WriteOrRaise(section, name, ValueType::RegDword, value ? 1 : 0);
}

void MKremontaRegistry::WriteInteger(const QString& section, const QString& name, int value)
{
    WriteValue(section, name, ValueType::RegDword, value);
}

void MKremontaRegistry::WriteFloat(const QString& section, const QString& name, double value)
{
    WriteValue(section, name, ValueType::RegBinary, DoubleToBytes(value));
}

void MKremontaRegistry::WriteString(const QString& section, const QString& name,
                                    const QString& value)
{
    // An empty text is stored as '' rather than NULL so that other tools read a string.
    WriteOrRaise(section, name, ValueType::RegSz, value.isNull() ? QStringLiteral("") : value);
}
