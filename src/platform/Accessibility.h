#pragma once

namespace tremio {

/// Describes our controls to assistive technology: a window as a window, a field by its captions (`SpokenName`), a
/// list with its entry as its value, a chart by its title and what it shows. Qt describes every control as it
/// appears, even when none listens, so these descriptions cost little to make. While none listens, labels get a plain
/// description; once one starts listening, each is described in full again. Call once, after the application is
/// made.
void describeControlsOnDemand();

}  // namespace tremio
