#pragma once

#include <QString>

class QLabel;

namespace window {

// Makes a result field what a screen reader reads as one: a read-only text named by its
// caption (its accessible name) whose value and text are the result it shows.
void MarkAsResult(QLabel& label);

// Tells a screen reader that a result field now shows `now` instead of `before`.
void AnnounceResult(QLabel& label, const QString& before, const QString& now);

}  // namespace window
