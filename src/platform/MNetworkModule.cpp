/*
 * Finds the network library among candidate paths, loads it with QLibrary and calls its exported
 * factory to get a transport; each step that fails throws an MHttpError. The module folder must be
 * defined at build time, or compilation stops.
 */
#include "platform/MNetworkModule.h"

#include "platform/MHttpError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>

#ifndef TAVRINO_NETWORK_MODULE_DIR
#error "TAVRINO_NETWORK_MODULE_DIR (the module's folder relative to the program's) is not set"
#endif

QString MNetworkModule::FileName()
{
    return QStringLiteral("tavrino-network.so");
}

QStringList MNetworkModule::Candidates(const QString& programFolder)
{
    // With a program folder of /opt/app/bin and a module folder of ../lib/tavrino, cleanPath gives
    // /opt/app/lib/tavrino/tavrino-network.so.
    const QString installed = programFolder + QLatin1Char('/')
                              + QStringLiteral(TAVRINO_NETWORK_MODULE_DIR) + QLatin1Char('/');
    return {QDir::cleanPath(installed + FileName()),
            QDir::cleanPath(programFolder + QLatin1Char('/') + FileName())};
}

std::unique_ptr<MHttpTransport> MNetworkModule::CreateTransport(const QStringList& candidates)
{
    // Only existence decides which file is used: a file that is found but then fails to load
    // throws, instead of falling back to the next candidate.
    const auto found = std::find_if(candidates.cbegin(), candidates.cend(),
                                    [](const QString& path) { return QFileInfo(path).isFile(); });
    if (found == candidates.cend())
        throw MHttpError::ModuleMissing(FileName());
    // Never unloaded: transports made from it may live until the process ends.
    QLibrary library(*found);
    if (!library.load())
        throw MHttpError::ModuleBroken(library.errorString());
    const auto factory =
        reinterpret_cast<MHttpTransportFactory>(library.resolve(HttpTransportFactoryName));
    if (!factory)
        throw MHttpError::ModuleBroken(library.errorString());
    return std::unique_ptr<MHttpTransport>(factory());
}

std::unique_ptr<MHttpTransport> MNetworkModule::CreateTransport()
{
    return CreateTransport(Candidates(QCoreApplication::applicationDirPath()));
}
