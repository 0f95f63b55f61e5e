#include "window/helpviewer.h"

#include "window/regularfile.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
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
    if (const auto contents = regularFileContents(folder / helpFileName)) {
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
