#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>

#include "form/window_description.h"

namespace window {

// The smallest text the window draws (form/window_description.h).
inline constexpr double kLegiblePoints = form::kLegibleTenthsOfAPoint / 10.0;

// Which page the text is measured for as well as the screen: the page is drawn at its own
// resolution, where a text may come out a little wider than on the screen.
enum class MeasuredFor { Screen, ScreenAndPage };

struct FittedText {
    QFont font;
    bool whole = true;  // false: even at the legible minimum the text is wider than the room
};

// The room a label's text has in its field, in logical pixels: inside its frame, after its
// indent, less the pixel a text's last glyph may stand into.
int TextRoom(const QLabel& label);

// The largest size of `base`, in steps of half a point down to the legible minimum, at which
// `text` is no wider than `room` (logical pixels).
FittedText FitText(const QFont& base, const QString& text, double room, MeasuredFor measured);

// The text broken into lines no wider than `room` in `font`, anywhere between characters:
// a number has no spaces to break at.
QStringList BrokenIntoLines(const QFont& font, const QString& text, double room,
                            MeasuredFor measured);

}  // namespace window
