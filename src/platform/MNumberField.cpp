/*
 * Binds a range check to a QLineEdit: every textChanged runs Check, which parses the text, marks
 * the edit through ShowValid and, for a number inside the range, stores it and emits ValueChanged.
 * SetValue takes the same path by writing the text.
 */
#include "platform/MNumberField.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
QString NumberText(double value)
{
    // Whole numbers below 1e9 are written as plain integers; others use the locale with 12
    // significant digits and no grouping. For example, 5.0 gives "5", and 2.5 gives "2,5" in a
    // German locale.
    if (value == std::trunc(value) && std::fabs(value) < 1e9)
        return QString::number(static_cast<qint64>(value));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 12);
}
} // namespace

MNumberField::MNumberField(QLineEdit* edit, double minimum, double maximum, double initial)
    : QObject(edit)
    , m_edit(edit)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum, maximum))
    , m_value(std::clamp(initial, m_minimum, m_maximum))
    , m_toolTip(edit->toolTip())
{
    connect(m_edit, &QLineEdit::textChanged, this, &MNumberField::Check);
}

std::optional<double> MNumberField::Parse(const QString& text)
{
    static const QRegularExpression dotDecimal(QStringLiteral(R"(^[+-]?\d*\.\d{1,2}$)"));

    const QLocale locale;
    QString typed = text.trimmed();
    if (locale.decimalPoint() != QStringLiteral(".") && dotDecimal.match(typed).hasMatch())
        typed.replace(QLatin1Char('.'), locale.decimalPoint());
    bool ok = false;
    const double value = locale.toDouble(typed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void MNumberField::SetValue(double value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    m_edit->setText(NumberText(m_value)); // checks it, and so tells the change
}

QString MNumberField::Hint() const
{
    return QStringLiteral("Bitte eine Zahl zwischen %1 und %2 eingeben").arg(NumberText(m_minimum), NumberText(m_maximum));
}

void MNumberField::Check()
{
    const std::optional<double> typed = Parse(m_edit->text());
    const bool valid = typed && *typed >= m_minimum && *typed <= m_maximum;
    ShowValid(valid);
    if (valid) {
        m_value = *typed;
        emit ValueChanged(m_value);
    }
}

void MNumberField::ShowValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    m_edit->setStyleSheet(valid ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d40000; }"));
    m_edit->setToolTip(valid ? m_toolTip : Hint());
}
