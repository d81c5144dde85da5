// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace pomavert::server {

// "pomavert-scores admin --db LOCATION COMMAND ...": the operator's tools on
// the same database as the server. Returns the exit status: 0 done, 1 the
// database failed or nothing matched, 2 a bad command line.
int RunAdmin(const std::vector<std::string>& arguments);

extern const char* const kAdminUsage;

}  // namespace pomavert::server
