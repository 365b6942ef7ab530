#pragma once
// Stored-value tables: every value a frame or representation keeps in the settings store is
// declared once, in a table per section, and loaded and saved by walking that table.
//
// A table is a constexpr array of Stored::Value<Owner>. Each entry names
//   - the value name in the store (exactly, trailing backslashes included),
//   - its type (bool, int, double or text, taken from the member or accessor it is bound to),
//   - its default, which is what a load gives when the store has nothing usable and what the
//     owner's controls start with (DefaultOf), so start values and stored defaults cannot drift
//     apart; a default known only at run time is given as a function,
//   - where it lives: a data member of the owner, or a getter/setter pair (controls, enums,
//     values that are bounded or have side effects when set),
//   - the directions it is transferred in: both (the usual case), load only or save only.
//
// Contract of the walkers:
//   - LoadValues reads the loadable entries in table order through the store's typed reads, so
//     the store's rules hold unchanged (a missing or mistyped value gives the default; a missing
//     text gives the empty text). Reads never fail, so a load always walks the whole table.
//   - SaveValues writes the savable entries in table order. A write the store raises (a bool or
//     a text that cannot be written) ends the walk: what came before is written, nothing after,
//     and SaveValues returns false so that the calling routine ends its save there as well.
//     Integer and float writes never raise. WriteValues walks the same way but lets the store's
//     error reach the caller, for routines whose callers report it.
//   - Where a section is read in another order than it is written, the table lists the write
//     order and a ReadOrder (indices into the table) states the read order; LoadValuesInOrder walks
//     that order instead.
//   - A section made of several tables (a shared table such as the area dimensions, or a base
//     class's table) is walked table by table, in the order the tables are passed.
//   - A table of private members or controls is a static data member of its owner, so that its
//     member pointers and accessors have the owner's access.
//   - ApplyDefaults sets the loadable entries to their defaults, in table order: the start values
//     of the owner's controls before anything is loaded.
//   - EndsOnWriteFailure is the one place where a save routine's writes are ended by a failing
//     write; routines that write more than a table use it around all their writes.

#include "common/MKremontaRegistry.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace Stored {

enum class Direction { LoadAndSave, LoadOnly, SaveOnly };

// A default known only at run time (a folder of the user, say), computed at each load.
template <class T>
using DefaultFunction = T (*)();

// A value that is reached through functions instead of a data member.
template <class Owner, class T>
struct Accessor {
    T (*Get)(const Owner&);
    void (*Set)(Owner&, T);
};

template <class Owner>
struct Value {
    using Place = std::variant<bool Owner::*, int Owner::*, double Owner::*, QString Owner::*,
                               Accessor<Owner, bool>, Accessor<Owner, int>, Accessor<Owner, double>,
                               Accessor<Owner, QString>>;
    using DefaultValue = std::variant<bool, int, double, const char*, DefaultFunction<int>,
                                      DefaultFunction<double>, DefaultFunction<QString>>;

    constexpr Value(const char* key, bool Owner::*field, bool fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, int Owner::*field, int fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, double Owner::*field, double fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, QString Owner::*field, const char* fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, bool> access, bool fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, int> access, int fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, double> access, double fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, QString> access, const char* fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}
    constexpr Value(const char* key, int Owner::*field, DefaultFunction<int> fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, double Owner::*field, DefaultFunction<double> fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, QString Owner::*field, DefaultFunction<QString> fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(field), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, int> access, DefaultFunction<int> fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, double> access, DefaultFunction<double> fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}
    constexpr Value(const char* key, Accessor<Owner, QString> access, DefaultFunction<QString> fallback, Direction way = Direction::LoadAndSave)
        : Key(key), Where(access), Default(fallback), Way(way) {}

    const char* Key;
    Place Where;
    DefaultValue Default; // of the entry's type (texts as UTF-8), or a function giving one
    Direction Way;

    bool IsLoaded() const { return Way != Direction::SaveOnly; }
    bool IsSaved() const { return Way != Direction::LoadOnly; }
};

// The default of an entry of type T, as a load gives it and as controls start with it.
template <class T, class Owner>
T DefaultOf(const Value<Owner>& entry)
{
    if constexpr (std::is_same_v<T, bool>) {
        return std::get<bool>(entry.Default);
    } else {
        using Literal = std::conditional_t<std::is_same_v<T, QString>, const char*, T>;
        if (const auto* literal = std::get_if<Literal>(&entry.Default))
            return T(*literal);
        return std::get<DefaultFunction<T>>(entry.Default)();
    }
}

// The entry of `table` bound to the data member `field`: for reading one value of a section
// before its owner exists, with the name and default the table gives it. Throws
// std::logic_error when the table has no such entry.
template <class Table, class Owner, class T>
const Value<Owner>& EntryOf(const Table& table, T Owner::*field)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [field](const Value<Owner>& entry) {
        const auto* member = std::get_if<T Owner::*>(&entry.Where);
        return member && *member == field;
    });
    if (found == std::end(table))
        throw std::logic_error("Stored::EntryOf: the table has no entry bound to this member");
    return *found;
}

// Indices into a table in the order the section is read, where that differs from the table's
// (write) order.
using ReadOrder = std::span<const std::size_t>;

// Sets one entry's member or setter to source(T{}), T being the entry's type.
template <class Owner, class Source>
void AssignValue(std::type_identity_t<Owner>& owner, const Value<Owner>& entry, Source&& source)
{
    std::visit(
        [&](auto place) {
            if constexpr (std::is_member_object_pointer_v<decltype(place)>) {
                using T = std::remove_reference_t<decltype(owner.*place)>;
                owner.*place = source(T{});
            } else {
                using T = decltype(place.Get(owner));
                place.Set(owner, source(T{}));
            }
        },
        entry.Where);
}

// One entry; the owner may be of a class derived from the table's.
template <class Owner>
void LoadValue(MKremontaRegistry& store, const QString& section, std::type_identity_t<Owner>& owner,
               const Value<Owner>& entry)
{
    const QString key = QString::fromUtf8(entry.Key);
    AssignValue(owner, entry, [&](auto typed) {
        using T = decltype(typed);
        const T fallback = DefaultOf<T>(entry);
        if constexpr (std::is_same_v<T, bool>)
            return store.ReadBool(section, key, fallback);
        else if constexpr (std::is_same_v<T, int>)
            return store.ReadInteger(section, key, fallback);
        else if constexpr (std::is_same_v<T, double>)
            return store.ReadFloat(section, key, fallback);
        else
            return store.ReadString(section, key, fallback);
    });
}

template <class Owner>
void SaveValue(MKremontaRegistry& store, const QString& section, const std::type_identity_t<Owner>& owner,
               const Value<Owner>& entry)
{
    const QString key = QString::fromUtf8(entry.Key);
    auto write = [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>)
            store.WriteBool(section, key, value);
        else if constexpr (std::is_same_v<T, int>)
            store.WriteInteger(section, key, value);
        else if constexpr (std::is_same_v<T, double>)
            store.WriteFloat(section, key, value);
        else
            store.WriteString(section, key, value);
    };
    std::visit(
        [&](auto place) {
            if constexpr (std::is_member_object_pointer_v<decltype(place)>)
                write(owner.*place);
            else
                write(place.Get(owner));
        },
        entry.Where);
}

// Calls `visit` for each entry of each table, in order, that is loaded (or saved).
enum class Walk { Loading, Saving };

template <class Visit, class... Tables>
void ForEachEntry(Walk walk, Visit&& visit, const Tables&... tables)
{
    auto walkTable = [&](const auto& table) {
        for (const auto& entry : table)
            if (walk == Walk::Loading ? entry.IsLoaded() : entry.IsSaved())
                visit(entry);
    };
    (walkTable(tables), ...);
}

// Loads the owner from each table in turn, every table in its own order.
template <class Owner, class... Tables>
void LoadValues(MKremontaRegistry& store, const QString& section, Owner& owner, const Tables&... tables)
{
    ForEachEntry(Walk::Loading, [&](const auto& entry) { LoadValue(store, section, owner, entry); }, tables...);
}

// Sets the owner's loadable values of each table to their defaults (the start values of its
// controls), in table order.
template <class Owner, class... Tables>
void ApplyDefaults(Owner& owner, const Tables&... tables)
{
    ForEachEntry(
        Walk::Loading,
        [&](const auto& entry) { AssignValue(owner, entry, [&](auto typed) { return DefaultOf<decltype(typed)>(entry); }); },
        tables...);
}

// Loads the owner from a table whose read order differs from its write order.
template <class Owner, class Table>
void LoadValuesInOrder(MKremontaRegistry& store, const QString& section, Owner& owner, const Table& table,
                       ReadOrder order)
{
    for (std::size_t index : order)
        if (table[index].IsLoaded())
            LoadValue(store, section, owner, table[index]);
}

// Runs a save routine's writes; a write the store raises ends them there (what was written stays).
// Returns whether every write was made.
template <class Writes>
bool EndsOnWriteFailure(Writes&& writes)
{
    try {
        writes();
        return true;
    } catch (const ERegistryException&) { // WriteBool or WriteString could not write
        return false;
    }
}

// Writes the owner into each table in turn and leaves a failing write to the caller: the store's
// error ends the walk and propagates, for save routines whose callers collect such failures
// (the main window's close path reports them to the user).
template <class Owner, class... Tables>
void WriteValues(MKremontaRegistry& store, const QString& section, const Owner& owner, const Tables&... tables)
{
    ForEachEntry(Walk::Saving, [&](const auto& entry) { SaveValue(store, section, owner, entry); }, tables...);
}

// Saves the owner into each table in turn; a failing write ends the save, later tables included.
template <class Owner, class... Tables>
bool SaveValues(MKremontaRegistry& store, const QString& section, const Owner& owner, const Tables&... tables)
{
    return EndsOnWriteFailure([&] { WriteValues(store, section, owner, tables...); });
}

} // namespace Stored
