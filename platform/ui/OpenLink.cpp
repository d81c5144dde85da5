// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/OpenLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace pomavert {

// Checks addresses by scheme before the desktop gets them. OpenLink parses with the same trimming
// and tolerant mode as IsOpenableLink, so the address opened is the one checked. A mailto address
// has no host, so its path must be filled instead.
bool IsOpenableLink(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::TolerantMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == "mailto") return !url.path().isEmpty();
  return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool OpenLink(const QString& address) {
  if (!IsOpenableLink(address)) return false;
  return QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::TolerantMode));
}

QString SupportMailLink(const QString& mailAddress) {
  return "mailto:" + mailAddress.trimmed() + "?subject=about pomavert 1.0";
}

}  // namespace pomavert
