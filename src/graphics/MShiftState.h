#pragma once
// The keyboard modifiers and mouse buttons held during a mouse event, as plain flags, so that
// interactors never see a Qt event: the graphic frame translates its widget events with
// MShiftStateFromQt and hands the interactor stack plain values.

#include <QFlags>
#include <Qt>

enum class MShiftFlag : unsigned {
    Shift = 0x01,
    Alt = 0x02,
    Ctrl = 0x04,
    Left = 0x08,   // left button held
    Right = 0x10,
    Middle = 0x20,
};
Q_DECLARE_FLAGS(MShiftState, MShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(MShiftState)

// The flags of Qt's modifier keys and the buttons held (for a press, the pressed button is
// among them; for a release it is not).
inline MShiftState MShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    MShiftState state;
    state.setFlag(MShiftFlag::Shift, modifiers.testFlag(Qt::ShiftModifier));
    state.setFlag(MShiftFlag::Alt, modifiers.testFlag(Qt::AltModifier));
    state.setFlag(MShiftFlag::Ctrl, modifiers.testFlag(Qt::ControlModifier));
    state.setFlag(MShiftFlag::Left, buttons.testFlag(Qt::LeftButton));
    state.setFlag(MShiftFlag::Right, buttons.testFlag(Qt::RightButton));
    state.setFlag(MShiftFlag::Middle, buttons.testFlag(Qt::MiddleButton));
    return state;
}
