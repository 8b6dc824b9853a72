// Stepping round an ordered ring of controls, as Tab does over the window and the arrow keys
// over an option group: the next control that can take the focus, passing over hidden,
// disabled and destroyed ones.
#pragma once

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace forms {

// The first usable control after `from` (before it when going back), round the end; `from`
// itself comes last. Starting from outside the ring begins at its start (or its end).
template <class W>
W* nextInRing(const std::vector<QPointer<W>>& ring, const QWidget* from, bool forward)
{
    const int n = int(ring.size());
    auto found = std::find_if(ring.begin(), ring.end(), [from](const auto& w) { return w == from; });
    const int at = found == ring.end() ? (forward ? -1 : n) : int(found - ring.begin());
    for (int step = 1; step <= n; ++step) {
        W* w = ring[((at + (forward ? step : -step)) % n + n) % n];
        if (w && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

}  // namespace forms
