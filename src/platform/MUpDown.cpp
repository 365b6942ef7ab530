/*
 * Pairs a line edit with two auto-repeating arrow buttons. Every step, from a button click, an Up
 * or Down key, or a wheel turn over the edit, goes through StepBy, which adds whole units to the
 * current value and lets MNumberField clamp it and write it back. The number and its validity live
 * in the MNumberField. This widget only forwards its ValueChanged and adds Clicked for user steps.
 */
#include "platform/MUpDown.h"

#include "platform/MNumberField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {
QToolButton* NewArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // No focus, so clicking an arrow leaves the keyboard focus and the caret in the edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, 12);
    return button;
}
} // namespace

MUpDown::MUpDown(QLineEdit* edit, int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , m_edit(edit)
    , m_field(new MNumberField(edit, minimum, maximum, minimum))
    , m_up(NewArrow(Qt::UpArrow, this))
    , m_down(NewArrow(Qt::DownArrow, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepBy(-1); });
    connect(m_field, &MNumberField::ValueChanged, this, &MUpDown::ValueChanged);
    m_edit->installEventFilter(this);
}

double MUpDown::Value() const
{
    return m_field->Value();
}

int MUpDown::Position() const
{
    return static_cast<int>(std::lround(m_field->Value()));
}

void MUpDown::SetValue(double value)
{
    m_field->SetValue(value);
}

void MUpDown::StepBy(int steps)
{
    // At a range limit the clamped value is unchanged, yet Clicked is still emitted with the same
    // position.
    SetValue(Value() + steps);
    emit Clicked(Position());
}

bool MUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    if (watched == m_edit && event->type() == QEvent::Wheel) {
        // Only the sign counts: each wheel event is one step whatever its size, and a purely
        // horizontal turn (y of 0) falls through to normal handling.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) {
            StepBy(delta > 0 ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
