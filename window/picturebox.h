#pragma once

#include <QStringList>
#include <QWidget>

#include <string_view>

// A box that lines of text are printed into, one below the other from its top left corner, in
// its own font. The lines stay until the box is cleared; a line longer than the box is cut off
// at its right edge, never wrapped or scrolled. The box keeps of each line only what shows, so
// the length of a line costs nothing. The shown lines are also the box's accessible
// description, so a screen reader and the tests can read what it shows.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void clear();
    // Prints a line of UTF-8 text: the whole line when it fits in the box, otherwise the line up
    // to the character that reaches the right edge, with that character. The cut is made for
    // the box's width and font at the moment of the print.
    void printLine(std::string_view line);
    // The lines as they show.
    const QStringList& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownPart(std::string_view line) const;
    void linesChanged();

    QStringList m_lines;
};
