#pragma once
// A whole-number up-down control bound to a number edit: the arrows (or the arrow keys and the
// wheel over the edit) step from the number the edit shows now, by whole units within the range,
// and write the result back. The edit is checked as a number field (MNumberField): what the user
// typed counts as soon as it is a number inside the range, decimals included ("12,5" steps to
// "13,5"); anything else is marked at the edit and the last valid number stays in effect.

#include <QWidget>

class MNumberField;
class QLineEdit;
class QToolButton;

class MUpDown : public QWidget {
    Q_OBJECT
public:
    // Places the arrows beside `edit`, which it reads and writes; the edit is not owned.
    MUpDown(QLineEdit* edit, int minimum, int maximum, QWidget* parent = nullptr);

    // The number in effect: the edit's, or the last valid one while the edit shows none.
    double Value() const;
    // Value() rounded to the nearest whole number.
    int Position() const;
    // Clamps to the range and writes the number into the edit (also when unchanged).
    void SetValue(double value);
    void SetPosition(int position) { SetValue(position); }

    // One step up or down, as a click on an arrow.
    void StepBy(int steps);

    MNumberField& Field() const { return *m_field; }

signals:
    // After a step by the user (arrow, key or wheel), with the new position.
    void Clicked(int position);
    // A new valid number in the edit, typed or stepped.
    void ValueChanged(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    MNumberField* m_field;
    QToolButton* m_up;
    QToolButton* m_down;
};
