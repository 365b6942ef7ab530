#pragma once
// The locale the program formats and parses numbers with: the system's when it is a German one,
// otherwise German (Germany), so that a German user always sees "5,0" and "55.178,10".

#include <QLocale>

QLocale ProgramLocale(const QLocale& systemLocale);
