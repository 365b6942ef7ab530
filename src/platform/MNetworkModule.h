#pragma once
// Finds the network module (see MHttpTransport.h), loads it on the first request and keeps it
// for the rest of the process, and hands out its transports. A module that is missing or broken
// is an MHttpError with a German message, raised by the request that needed it; the program runs
// on without it.

#include "platform/MHttpTransport.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace MNetworkModule {
// The module's file name, "tavrino-network.so".
QString FileName();

// Where the module is looked for, in this order: the installed place beside the program
// (<bin>/../lib/tavrino), then the program's own folder (the build tree).
QStringList Candidates(const QString& programFolder);

// A new transport from the first candidate that exists; throws MHttpError (Kind::Unavailable)
// when no candidate exists or the one found does not load or lacks the factory.
std::unique_ptr<MHttpTransport> CreateTransport(const QStringList& candidates);

// The same for the running program's own candidates.
std::unique_ptr<MHttpTransport> CreateTransport();
} // namespace MNetworkModule
