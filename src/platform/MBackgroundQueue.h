#pragma once
// One worker thread for work the UI thread will need soon and can hand over: decoding pictures
// and parsing icons while the main window is still being built, on the machine's other core.
// Jobs run one after the other in the order they were posted and must not touch widgets; they
// hand their results over through futures. The thread starts with the first job; jobs still
// waiting when the program ends are dropped (nobody waits for their results any more).

#include <functional>

namespace MBackgroundQueue {
void Post(std::function<void()> job);

// Drops the jobs still waiting (their futures report a broken promise) and waits for the one
// running. Called before the application object goes: jobs use Qt's picture, font and SVG
// machinery, which the application object takes down with it. A later Post starts the worker
// again.
void Stop();
} // namespace MBackgroundQueue
