#pragma once
// A small framed field filled with one colour, shown beside a colour button so the user sees the
// colour in use. Colours are red + 256 * green + 65536 * blue.

#include <QFrame>

class MColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit MColorSwatch(QWidget* parent = nullptr);

    int Color() const { return m_colour; }
    void SetColor(int colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_colour = 0xFFFFFF;
};
