#pragma once

namespace tremio {

/// Qt describes every text box and label to assistive technology as it appears, even when none listens, and a full
/// description of a text box costs as much to make as a large part of the box itself. While none listens, boxes and
/// labels get a plain description; once one starts listening, each is described in full again. Call once, after the
/// application is made.
void describeControlsOnDemand();

}  // namespace tremio
