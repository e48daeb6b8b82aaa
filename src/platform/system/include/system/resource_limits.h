// Whether the process runs under limits tight enough that a second reader, with its own
// descriptors, stack and memory pool, could turn a read that would succeed into a failure.
#pragma once

namespace velkoran {

bool ResourcesAreTight();

}  // namespace velkoran
