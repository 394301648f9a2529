#pragma once

#include "game/screens/page.h"
#include "game/screens/ui_manager.h"

/// The daily gift, which has nothing to give yet: both of its buttons close it.
class DailyGiftPanel : public ReusedPage {
public:
    void OnBackButton() { UIManager::Instance()->ClosePanel(); }
    void OnClaimButton() { UIManager::Instance()->ClosePanel(); }
};
