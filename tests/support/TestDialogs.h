#pragma once
// Access to the scripted dialog service that TestMain installs fresh for every test.

#include "platform/MScriptedDialogs.h"

void InstallFreshTestDialogs();
MScriptedDialogs& TestDialogs();
