// A second program instance for the settings store tests: writes `count` values into the store
// at the given path, each through its own short-lived store object, as the program does.
// Usage: registry_writer <database> <prefix> <count>

#include "common/MKremontaRegistry.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    try {
        for (int i = 0; i < count; ++i) {
            MKremontaRegistry store(database);
            store.WriteString(QStringLiteral("Shared"), QStringLiteral("Letzter"), prefix);
            store.WriteString(QStringLiteral("Shared"), prefix + QString::number(i), QStringLiteral("x"));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
