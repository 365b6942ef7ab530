#pragma once
// A picture control: shows a picture at its natural size or stretched over the control
// (optionally keeping its proportions, optionally centred), carries an integer Tag and a hint,
// and reports clicks. Pictures of the image library are assigned to such controls.

#include <QImage>
#include <QWidget>

class MImageControl : public QWidget {
    Q_OBJECT
public:
    explicit MImageControl(QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);
    void ClearPicture() { SetPicture(QImage()); }

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool proportional);
    bool Center() const { return m_center; }
    void SetCenter(bool center);

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    // The hint is shown as tool tip and status tip while ShowHint is set.
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);

    // Where the picture lands inside the control with the current flags.
    QRect PictureRect() const;

signals:
    void Clicked();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateTips();

    QImage m_picture;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_center = false;
    int m_tag = 0;
    QString m_hint;
    bool m_showHint = false;
};
