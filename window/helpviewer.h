#pragma once

#include <QWidget>

#include <filesystem>

class QTextBrowser;

// The program's help viewer: a window of its own that shows the help file TOLD_HELP.HLP (a
// page of simple HTML) from the program's folder, always opened at its default topic, the top
// of the file. A help file that is missing, unreadable or not a regular file is reported
// inside the viewer; the program goes on.
class HelpViewer : public QWidget
{
public:
    HelpViewer();

    // Reads the help file of the folder anew and shows it from the top, in front and active.
    void openHelpFile(const std::filesystem::path& folder);
    // The text on view, for the tests.
    QString shownText() const;

    static constexpr const char* helpFileName = "TOLD_HELP.HLP";

private:
    QTextBrowser* m_browser;
};
