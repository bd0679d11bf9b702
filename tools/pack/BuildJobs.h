#pragma once

#include <optional>

namespace pack {

// The jobs that the build running the packer was given: the `-j` of the nearest make or ninja among the packer's
// parent processes, or of MAKEFLAGS; nothing when there is none, or it was given none.
std::optional<unsigned> buildJobs();

}  // namespace pack
