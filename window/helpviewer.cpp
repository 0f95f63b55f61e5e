#include "window/helpviewer.h"

#include "computation/regularfile.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The whole help file, or nothing when it is missing, cannot be read or is not a regular file:
// a named pipe or a device in its place is refused at once, never waited on.
std::optional<QByteArray> helpFileContents(const std::filesystem::path& path)
{
    RegularFile file;
    if (!file.open(path))
        return std::nullopt;
    QByteArray contents;
    char buffer[65536];
    for (std::ptrdiff_t count; (count = file.read(buffer, sizeof buffer)) != 0;) {
        if (count < 0)
            return std::nullopt;
        contents.append(buffer, qsizetype(count));
    }
    return contents;
}

} // namespace

HelpViewer::HelpViewer() : m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Vardelin Help"));
    // The viewer is not one of the program's own windows: it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("helpText"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 720);
}

void HelpViewer::openHelpFile(const std::filesystem::path& folder)
{
    if (const auto contents = helpFileContents(folder / helpFileName)) {
        m_browser->setSearchPaths({pathText(folder)});
        m_browser->document()->setBaseUrl(QUrl::fromLocalFile(pathText(folder) + '/'));
        m_browser->setHtml(QString::fromUtf8(*contents));
    } else {
        m_browser->setPlainText(QStringLiteral("The help file %1 was not found in %2.")
                                    .arg(QLatin1String(helpFileName), pathText(folder)));
    }
    m_browser->moveCursor(QTextCursor::Start);
    m_browser->ensureCursorVisible();
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

QString HelpViewer::shownText() const
{
    return m_browser->toPlainText();
}
