/*
 * Builds a file URL from the program directory and the help file name and hands it to the opener
 * given at construction.
 */
#include "HelpFile.hpp"

#include <QDir>

namespace vexa {

HelpViewer::HelpViewer(QString programDir, UrlOpener opener)
    : programDir_(std::move(programDir)), opener_(std::move(opener)) {}

QUrl HelpViewer::ContextUrl(int context) const {
    if (fileName_.isEmpty()) return {};
    QUrl url = QUrl::fromLocalFile(QDir(programDir_).filePath(fileName_));
    if (context != 0) url.setFragment(QStringLiteral("context-%1").arg(context));
    return url;
}

bool HelpViewer::ShowContext(int context) const {
    const QUrl url = ContextUrl(context);
    // Calling an empty std::function would throw, so the opener is tested first.
    if (url.isEmpty() || !opener_) return false;
    return opener_(url);
}

} // namespace vexa
