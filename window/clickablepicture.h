#pragma once

#include <QLabel>

// A built-in picture shown at its natural size that reports a click: a press and a release of
// the left button, both on the picture.
class ClickablePicture : public QLabel
{
    Q_OBJECT

public:
    explicit ClickablePicture(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// The splash picture at the top left corner of a window, named: the splash and About windows
// both show it.
ClickablePicture* addSplashPicture(QWidget& window, const char* name);
