#pragma once
// The error raised when a text is not a number or a format pattern does not fit its arguments.
// It carries a complete German message for the user; the event guard shows Message() in a box.

#include <QString>
#include <stdexcept>

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString Message() const { return QString::fromUtf8(what()); }

    static EConvertError InvalidFloat(const QString& text)
    {
        return EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    }

    static EConvertError InvalidInteger(const QString& text)
    {
        return EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
};
