#pragma once
// The per-user settings store: a hierarchical key/value store with the registry's four value
// types, kept in one SQLite database so that several running instances share it.
//
// A store object lives for one load or save routine. Reads never fail: any problem yields the
// caller's default (strings: see ReadString). Writes form one transaction that is committed when
// the object is destroyed; writing the value that is stored already writes nothing. Store
// objects that are alive at the same time in this process (a routine calling another routine)
// share one connection and one transaction, committed when the last of them ends; separate
// connections would lock each other out. Between store objects the connection stays open as
// long as the file stays the same (same file, size and modification time); a file replaced or
// changed by another program is opened and checked afresh. UI thread only.

#include <QVariant>
#include <QString>
#include <stdexcept>

// Raised by WriteBool and WriteString when a value cannot be written.
class ERegistryException : public std::runtime_error {
public:
    explicit ERegistryException(const QString& message);
};

class MKremontaRegistry {
public:
    // Value types with the registry's numbers, as stored in the "type" column.
    enum class ValueType { RegSz = 1, RegExpandSz = 2, RegBinary = 3, RegDword = 4 };

    // Opens the store of the current user.
    MKremontaRegistry();
    // Opens the store in the given database file (tests, tools).
    explicit MKremontaRegistry(const QString& databasePath);
    ~MKremontaRegistry();

    MKremontaRegistry(const MKremontaRegistry&) = delete;
    MKremontaRegistry& operator=(const MKremontaRegistry&) = delete;

    bool ReadBool(const QString& section, const QString& name, bool defaultValue);
    void WriteBool(const QString& section, const QString& name, bool value);
    int ReadInteger(const QString& section, const QString& name, int defaultValue);
    void WriteInteger(const QString& section, const QString& name, int value);
    double ReadFloat(const QString& section, const QString& name, double defaultValue);
    void WriteFloat(const QString& section, const QString& name, double value);
    // A missing value reads as the empty string; the default is returned only when the section
    // cannot be opened or the stored value is not a string.
    QString ReadString(const QString& section, const QString& name, const QString& defaultValue);
    void WriteString(const QString& section, const QString& name, const QString& value);

    // True when the store opens and takes a write transaction: false for a read-only folder or
    // file, or something other than a file under the store's name.
    bool IsWritable();

    // Loads the database driver on the background worker (MBackgroundQueue), so that the first
    // store object of the program need not wait for it.
    static void LoadDriverInBackground();

    // Closes the connection kept open between store objects (a no-op while store objects are
    // alive). The close path calls it once everything is stored; tests call it to let go of a
    // file.
    static void CloseIdleConnection();

    // The database file of the current user's store.
    static QString DefaultDatabasePath();
    // Key path below the current user for a section: "Software\Orbelk\Tavrino\<section>".
    static QString KeyPath(const QString& section);

private:
    struct StoredValue {
        bool Found = false;
        int Type = 0; // as stored: any number, of which ValueType names the known ones
        QVariant Data;

        bool Is(ValueType type) const { return Found && Type == int(type); }
        bool Equals(ValueType type, const QVariant& data) const;
    };

    struct Connection;

    bool OpenKey(const QString& section);
    StoredValue ReadValue(const QString& section, const QString& name);
    bool WriteValue(const QString& section, const QString& name, ValueType type,
                    const QVariant& data);
    void WriteOrRaise(const QString& section, const QString& name, ValueType type,
                      const QVariant& data);

    Connection* Shared;
};
