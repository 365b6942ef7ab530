/*
 * Keeps a pointer to the newest installed scripted dialog service, so tests can script it.
 */
#include "support/TestDialogs.h"

namespace {
MScriptedDialogs* current = nullptr;
}

void InstallFreshTestDialogs()
{
    auto dialogs = std::make_unique<MScriptedDialogs>();
    current = dialogs.get();
    MDialogs::Install(std::move(dialogs));
}

MScriptedDialogs& TestDialogs()
{
    return *current;
}
