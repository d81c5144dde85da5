// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkProxy>

// The game's upload engine runs on Qt's event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The tests talk only to servers they start on 127.0.0.1, never through a proxy.
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
