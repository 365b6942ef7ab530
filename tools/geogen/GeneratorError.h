#pragma once
// The one way the generator gives up: malformed input or a record it would write wrongly. main
// prints the message and exits non-zero, so a broken table never reaches the project.

#include <QString>
#include <stdexcept>

class GeneratorError : public std::runtime_error {
public:
    explicit GeneratorError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};
