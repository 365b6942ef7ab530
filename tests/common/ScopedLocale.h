#pragma once
// Makes `locale` the default locale for one test and restores the previous default afterwards.

#include <QLocale>

class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_previous;
};

inline QLocale German()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

inline QLocale English()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
