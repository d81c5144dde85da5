// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "server/http/ClientAddress.h"

namespace pomavert::test {
namespace {

using server::AddressRange;
using server::ClientAddress;

TEST(ClientAddress, TakesTheRightMostUntrustedHopOnlyFromTrustedProxies) {
  const std::vector<AddressRange> trusted = {*AddressRange::Read("10.0.0.0/8"), *AddressRange::Read("::1"),
                                             *AddressRange::Read("192.0.2.7")};
  struct Case {
    const char* peer;
    const char* forwardedFor;
    const char* client;
  };
  const Case cases[] = {
      {"203.0.113.5", "198.51.100.1", "203.0.113.5"},                 // not a proxy: the header is ignored
      {"10.1.2.3", "198.51.100.1", "198.51.100.1"},                   // one trusted hop
      {"10.1.2.3", "6.6.6.6, 198.51.100.1", "198.51.100.1"},          // the client's own claim stays left
      {"10.1.2.3", "198.51.100.1, 10.9.9.9", "198.51.100.1"},         // two proxies in a row
      {"::1", "2001:db8::1", "2001:db8::1"},
      {"::ffff:10.0.0.1", "198.51.100.1", "198.51.100.1"},            // v4 written as v6
      {"192.0.2.7", "", "192.0.2.7"},                                 // no header
      {"192.0.2.8", "198.51.100.1", "192.0.2.8"},                     // one bit beside the trusted one
      {"10.1.2.3", "6.6.6.6, not-an-address", "10.1.2.3"},            // garbage: the proxy stands for it
      {"10.1.2.3", "10.0.0.2, 10.0.0.1", "10.0.0.2"},                 // all trusted: the left-most
  };
  for (const Case& c : cases) EXPECT_EQ(ClientAddress(c.peer, c.forwardedFor, trusted), c.client) << c.peer << " / " << c.forwardedFor;
  EXPECT_EQ(ClientAddress("10.1.2.3", "198.51.100.1", {}), "10.1.2.3");  // nobody trusted
}

TEST(ClientAddress, RangesAreReadStrictly) {
  for (const char* bad : {"", "10.0.0.0/33", "::/129", "10.0.0.0/", "10.0.0.0/x", "example.org", "10.0.0/8", "1.2.3.4/-1"})
    EXPECT_FALSE(AddressRange::Read(bad)) << bad;
  const auto everyone = AddressRange::Read("0.0.0.0/0");
  ASSERT_TRUE(everyone);
  EXPECT_TRUE(everyone->Contains("255.255.255.255"));
  EXPECT_FALSE(everyone->Contains("2001:db8::1"));  // a v4 range holds no v6 address
}

}  // namespace
}  // namespace pomavert::test
