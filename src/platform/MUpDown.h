#pragma once
// A whole-number up-down control bound to an edit field: the arrows (or the arrow keys and the
// wheel over the edit) step the position within its range and write it into the edit as text.
// The edit stays free text: whoever reads it parses what the user typed, so a decimal typed by
// hand is used as typed, while the arrows always produce whole numbers.

#include <QWidget>

class QLineEdit;
class QToolButton;

class MUpDown : public QWidget {
    Q_OBJECT
public:
    // Places the arrows beside `edit`, which it writes to; the edit is not owned.
    MUpDown(QLineEdit* edit, int minimum, int maximum, QWidget* parent = nullptr);

    int Position() const { return m_position; }
    // Clamps to the range and writes the position into the edit (also when unchanged).
    void SetPosition(int position);

    // One step up or down, as a click on an arrow.
    void StepBy(int steps);

signals:
    // After a step by the user (arrow, key or wheel), with the new position.
    void Clicked(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum;
    int m_maximum;
    int m_position;
};
