// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "scores/TopRecord.h"

namespace pomavert {

// The address of one upload request: the server's upload page with the six
// fields of an upload in their order, each value form-encoded. Empty when the server is not an http or https
// address with a host.
std::string UploadAddress(std::string_view scoreServer, int level, const TopRecord& record,
                          std::string_view address);

// A checked score server address without a trailing slash; empty when it is
// not an http or https address with a host.
std::string CheckedScoreServer(std::string_view scoreServer);

// What is wrong with the installation's score server for the player: none
// set, or not a valid address (named); empty when it can be used.
std::string ScoreServerProblem(std::string_view scoreServer);

}  // namespace pomavert
