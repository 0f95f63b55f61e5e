#pragma once

#include <QTabBar>

// The tab strip of the main window: a row of tabs across its top and a panel drawn round the
// rest of it. The pages are not its children; they lie in front of its client area.
class TabStrip : public QTabBar
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

    // The caption of the selected tab, as the page switch reads it.
    QString selectedCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintPanel();
};
