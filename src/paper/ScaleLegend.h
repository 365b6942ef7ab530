#pragma once
// The legend under the scale slider: "1:40", "1:144" and "1:350", each centred under the place
// of the slider's handle at that scale, so the labels stand at their values rather than evenly
// spread. A label near an end is kept inside the legend.

#include <QWidget>

#include <vector>

class QSlider;

class MScaleLegend : public QWidget {
    Q_OBJECT
public:
    // Labels "1:<value>" for `values`, under `slider` (a sibling in the same parent).
    MScaleLegend(const QSlider* slider, std::vector<int> values, QWidget* parent);

    // The x of the handle's centre at `value`, in the legend's pixels.
    int ValueX(int value) const;
    // The left edge of the label of `value`: centred on ValueX, kept inside the legend.
    int LabelLeft(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QString LabelText(int value);

    const QSlider* m_slider;
    std::vector<int> m_values;
};
