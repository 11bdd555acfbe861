#pragma once

class QAccessibleEvent;
class QAccessibleInterface;

// What a reader is told of the program as it changes: the focus, texts, choices and windows.
namespace tremio {

/// From now on, tells a reader what it needs, once (`Teller`). Call once something listens.
void startTellingReader();

/// Sends what a reader is told to `tell` instead of the platform, or to the platform again with nullptr: for a test
/// to hear it. It starts the telling.
void tellReaderThrough(void (*tell)(QAccessibleEvent* event));

// Answered by the descriptions of the controls.

/// The one object that a reader is told has the focus: the description of the widget that takes the keys, or the part
/// that stands for it there, as its description answers (a list of entries' current entry). A widget whose focus
/// another holds for it, as a page holds its viewport's, is never the one.
QAccessibleInterface* focusedObject();
/// Whether the description is one of ours, which report the focus by one rule.
bool isOurs(const QAccessibleInterface& description);
/// Where the description is a list's, tells that the entry that it shows was replaced, as a reader hears of it, and
/// answers true.
bool tellEntryReplaced(QAccessibleInterface& description, void (*tell)(QAccessibleEvent* event));

}  // namespace tremio
