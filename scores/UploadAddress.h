#pragma once

#include <string>
#include <string_view>

#include "scores/TopRecord.h"

namespace pomavert {

// The address of one upload request: <server>/pomavert/upload.asp with the
// fields level, playername, upscore, update, uptime, address in this order,
// each value form-encoded. Empty when the server is not an http or https
// address with a host.
std::string UploadAddress(std::string_view scoreServer, int level, const TopRecord& record,
                          std::string_view address);

// A checked score server address without a trailing slash; empty when it is
// not an http or https address with a host.
std::string CheckedScoreServer(std::string_view scoreServer);

}  // namespace pomavert
