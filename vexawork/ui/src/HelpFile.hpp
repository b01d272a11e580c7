// The program's help: an HTML file next to the program, opened in the
// desktop's browser at the anchor of a help context ("#context-500").
#pragma once

#include <functional>
#include <QString>
#include <QUrl>

namespace vexa {

// Help contexts of the program.
inline constexpr int kHelpMainWindow = 500;
inline constexpr int kHelpConnectQuestion = 600;
inline constexpr int kHelpSetVexa = 700;
inline constexpr int kHelpSelectCom = 800;

class HelpViewer {
public:
    // Opens a URL (QDesktopServices::openUrl in the program); false when it
    // could not.
    using UrlOpener = std::function<bool(const QUrl&)>;

    HelpViewer(QString programDir, UrlOpener opener);

    // The help file name comes from the language module; until one is
    // loaded it is empty and help requests show nothing.
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& FileName() const { return fileName_; }

    // The address of a help context; context 0 is the contents (no anchor).
    // Empty without a file name.
    QUrl ContextUrl(int context) const;

    // False when there is no help file name or the browser cannot be opened.
    bool ShowContext(int context) const;
    bool ShowContents() const { return ShowContext(0); }

private:
    QString programDir_;
    UrlOpener opener_;
    QString fileName_;
};

} // namespace vexa
