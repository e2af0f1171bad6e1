#pragma once

#include <QColor>

// The colours of the marks the kit draws over the screens' artwork: the keyboard focus, the
// lock on a lesson not yet open, the mark of a lesson passed, and the panels under captions
// that come and go. They keep to the program's navy
// and gold, and each mark has a dark edge so that it reads on the light panels and the dark ones.
namespace MarkColours {

inline const QColor FocusRing(255, 196, 0);
inline const QColor FocusRingEdge(0, 0, 128);
inline const QColor LockBody(0, 0, 128);
inline const QColor LockShackle(90, 90, 160);
inline const QColor LockKeyhole(255, 196, 0);
inline const QColor PassedBadge(0, 130, 60);
inline const QColor PassedEdge(255, 255, 255);
inline const QColor PassedText(255, 255, 255);
inline const QColor SignInHintFill(255, 255, 255, 41);
inline const QColor SignInHintEdge(255, 255, 255, 89);
inline const QColor DictationTipFill(255, 255, 255, 71);
inline const QColor DictationTipEdge(255, 255, 255, 115);

} // namespace MarkColours
