#pragma once
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class Sprite;
}

// The next and previous arrows of a screen that pages through three pages: next stands on the right
// until the last page, previous on the left from the second page on; an arrow that cannot go further
// stands parked out of reach. The screen makes and places both arrows and tests the touches on them.
class PageArrows {
public:
    // Shows the pictures of one page, 1 to 3.
    using ShowPage = std::function<void(int page)>;

    PageArrows() = default;
    // Opened on page 1; `nextAt`, `previousAt` are where the arrows stand while offered.
    PageArrows(engine::Sprite* next, engine::Sprite* previous, engine::Vec2 nextAt, engine::Vec2 previousAt,
               engine::Vec2 parked, ShowPage showPage);

    // The page shown, 1 to 3 (0 before the screen is set up).
    int page() const { return m_page; }
    engine::Sprite* next() const { return m_next; }
    engine::Sprite* previous() const { return m_previous; }

    // One page on with a click; past the last page the count only falls back to 3.
    void forward();
    // One page back with a click; before the first page the count only comes back to 1.
    void back();

private:
    engine::Sprite* m_next = nullptr;
    engine::Sprite* m_previous = nullptr;
    engine::Vec2 m_nextAt;
    engine::Vec2 m_previousAt;
    engine::Vec2 m_parked;
    ShowPage m_showPage;
    int m_page = 0;
};
