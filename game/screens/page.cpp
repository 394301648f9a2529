/*
 * Starts the show clip and lets a page be left with an action that follows the hiding.
 */
#include "game/screens/page.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

void Page::OnShow() {
    PlayShow();
    Log::Info("show");
}

void Page::HideThen(std::function<void()> action) {
    if (IsHiding()) return;
    // Stored before the hiding starts, so the action is in place however soon that ends.
    hideCompletedCallback = std::move(action);
    OnHide();
}

bool Page::IsActive() const { throw NotImplemented(); }
void Page::SetIsActive(bool /*value*/) { throw NotImplemented(); }
void Page::Show() { throw NotImplemented(); }
void Page::Hide() { throw NotImplemented(); }
