// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ui/OpenLink.h"

namespace pomavert {

namespace {

// A plain window with a browser that shows the help page; links that leave
// the help folder go to the desktop's browser or mail program.
class HelpWindow : public QDialog {
 public:
  HelpWindow(QWidget* owner, const QString& helpFile) : QDialog(owner) {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Pomavert Help"));
    // Closing deletes the window, which sets the QPointer openWindow to null, so the next
    // ShowHelpWindow builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(640, 560);
    browser_ = new QTextBrowser(this);
    // The browser then follows no link by itself; it emits anchorClicked and FollowLink decides.
    browser_->setOpenLinks(false);
    // Text given by setHtml carries no file location, so relative names of pictures in the page
    // are looked up in the help file's folder.
    browser_->setSearchPaths({QFileInfo(helpFile).absolutePath()});
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
  }

  void Show(const QString& html) {
    browser_->setHtml(html);
    show();
    raise();
    activateWindow();
  }

 private:
  void FollowLink(const QUrl& url) {
    // "#rules" has a fragment and an empty path, so it scrolls; "other.html" is relative and does
    // nothing; an https address goes on to OpenLink.
    if (url.isRelative() || url.scheme() == "file") {
      if (url.hasFragment() && url.path().isEmpty()) browser_->scrollToAnchor(url.fragment());
      return;
    }
    OpenLink(url.toString());
  }

  QTextBrowser* browser_ = nullptr;
};

QPointer<HelpWindow> openWindow;

}  // namespace

bool ShowHelpWindow(QWidget* owner, const QString& helpFile) {
  QFile file(helpFile);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QString html = QString::fromUtf8(file.readAll());
  file.close();
  // A window is a child of its first owner, so another owner gets a new one.
  if (!openWindow || openWindow->parentWidget() != owner) {
    if (openWindow) openWindow->close();
    openWindow = new HelpWindow(owner, helpFile);
  }
  openWindow->Show(html);
  return true;
}

}  // namespace pomavert
