/*
 * Keeps a page count between 1 and 3 and moves the two arrows to suit it. The count changes first,
 * and the page it lands on decides which arrow moves and which page goes to the callback. A step
 * touches only the arrow whose use it changes, so pages must be taken one at a time.
 */
#include "menus/PageArrows.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/PlayClick.h"

PageArrows::PageArrows(engine::Sprite* next, engine::Sprite* previous, engine::Vec2 nextAt,
                       engine::Vec2 previousAt, engine::Vec2 parked, ShowPage showPage)
    : m_next(next), m_previous(previous), m_nextAt(nextAt), m_previousAt(previousAt), m_parked(parked),
      m_showPage(std::move(showPage)), m_page(1) {}

void PageArrows::forward() {
    ++m_page;
    if (m_page == 2) {
        play_click(engine::AudioEngine::instance());
        m_previous->setPosition(m_previousAt);
        m_showPage(2);
    } else if (m_page == 3) {
        play_click(engine::AudioEngine::instance());
        m_next->setPosition(m_parked);
        m_showPage(3);
    } else if (m_page > 3) {
        // From page 3 the count reaches 4 and is set back, with no click, arrow move or callback.
        m_page = 3;
    }
}

void PageArrows::back() {
    --m_page;
    if (m_page == 2) {
        play_click(engine::AudioEngine::instance());
        m_next->setPosition(m_nextAt);
        m_showPage(2);
    } else if (m_page == 1) {
        play_click(engine::AudioEngine::instance());
        m_previous->setPosition(m_parked);
        m_showPage(1);
    } else if (m_page < 1) {
        m_page = 1;
    }
}
