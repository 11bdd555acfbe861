#pragma once

namespace tremio {

/// Describes our controls to assistive technology: a window as a window, a field by its captions (`SpokenName`), a
/// list with its entry as its value, a chart by its title and what it shows. Qt describes every control as it
/// appears, even when none listens, so these descriptions cost little to make. While none listens, labels get a plain
/// description; once one starts listening, each is described in full again. Call once, after the application is
/// made.
///
/// A reader is told of one focused object: the widget that takes the keys, or the part that stands for it there, an
/// editable list's box (named as the list) or a list's current entry. A widget whose focus another holds for it, such
/// as a page's viewport or a dialog's row of buttons, and an entry of a list that doesn't take the keys, never report
/// it. Once something listens, each new focus is told once, as that object.
void describeControlsOnDemand();

}  // namespace tremio
