#pragma once

#include <QStringList>
#include <QWidget>

// A box that lines of text are printed into, one below the other from its top left corner, in
// its own font. The lines stay until the box is cleared; a line longer than the box is cut off
// at its right edge, never wrapped or scrolled. The printed lines are also the box's accessible
// description, so a screen reader and the tests can read what it shows.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void clear();
    void printLine(const QString& line);
    const QStringList& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void linesChanged();

    QStringList m_lines;
};
