/*
 * Draws "1:<value>" labels on one text line, each centred under the spot the slider's handle would
 * take at that value. ValueX asks the slider's style for the handle rectangle at a given value and
 * moves its centre into the legend's pixels. LabelLeft centres the text on that x and keeps it
 * inside the legend, and paintEvent draws every value through it.
 */
#include "paper/ScaleLegend.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

MScaleLegend::MScaleLegend(const QSlider* slider, std::vector<int> values, QWidget* parent)
    : QWidget(parent)
    , m_slider(slider)
    , m_values(std::move(values))
{
}

QString MScaleLegend::LabelText(int value)
{
    return QStringLiteral("1:%1").arg(value);
}

// Fills a style option from the slider's live settings with only `value` changed, so the rectangle
// matches what the slider itself would draw at that position. A change to the slider's range,
// ticks or inversion moves the labels with it.
int MScaleLegend::ValueX(int value) const
{
    QStyleOptionSlider option;
    option.initFrom(m_slider);
    option.orientation = m_slider->orientation();
    option.minimum = m_slider->minimum();
    option.maximum = m_slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.tickPosition = m_slider->tickPosition();
    option.tickInterval = m_slider->tickInterval();
    option.upsideDown = m_slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle = m_slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_slider);
    // The centre is mapped into the common parent and the legend's own x is subtracted, which
    // needs the slider to be a descendant of the legend's parent.
    return m_slider->mapTo(parentWidget(), handle.center()).x() - x();
}

int MScaleLegend::LabelLeft(int value) const
{
    const int textWidth = fontMetrics().horizontalAdvance(LabelText(value));
    // When the text is wider than the legend, the upper bound becomes 0. Example: width 300, text
    // 40, handle at 295 gives 275, clamped to 260.
    return std::clamp(ValueX(value) - textWidth / 2, 0, std::max(0, width() - textWidth));
}

QSize MScaleLegend::sizeHint() const
{
    return QSize(0, fontMetrics().height());
}

void MScaleLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int value : m_values)
        painter.drawText(LabelLeft(value), fontMetrics().ascent(), LabelText(value));
}
