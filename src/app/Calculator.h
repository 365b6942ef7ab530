#pragma once
// Starts the desktop's calculator program for the start page's "&Taschenrechner" entry: the
// first of the common Linux calculators that can be started.

#include <QStringList>
#include <functional>

// The calculators tried, in order.
const QStringList& CalculatorPrograms();

// Starts a program without waiting for it; true when it was started.
using ProgramStarter = std::function<bool(const QString& program)>;
bool StartDetachedProgram(const QString& program);

// Tries every calculator with `start` until one starts and returns true. When none can be
// started the user reads "Es ist kein Taschenrechner installiert." and false is returned.
bool StartCalculator(const ProgramStarter& start = StartDetachedProgram);
