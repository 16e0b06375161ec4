#pragma once

#include <QTextBrowser>

namespace platform {

/// Shows one page of Markdown. Since help files may come from anywhere, it takes no HTML, loads no file and follows
/// no link by itself.
class HelpPageView : public QTextBrowser {
public:
    HelpPageView();

    void showMarkdown(const QString& markdown);
    /// Marks every place where one of the words stands.
    void highlight(const QStringList& words);
};

}  // namespace platform
