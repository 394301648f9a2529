/*
 * Keeps a mine's amount and its label in step by sending changes through SetAmount.
 */
#include "game/battle/field/mine.h"

#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/text/world_label.h"
#include "game/battle/field/contact_point.h"

void Mine::OnEnable() {
    if (!collider) collider = Object().Get<Collider>();
    // Passes the current amount back in, which leaves it unchanged but refreshes the label.
    SetAmount(maxProduction);
}

void Mine::Init(int amount) {
    SetAmount(amount);
    members = 0;
}

void Mine::SetAmount(int amount) {
    maxProduction = amount;
    if (remainResourceTxt) remainResourceTxt->SetText(ToText(amount));
}

Vec3 Mine::GetContactPoin(Vec3 unitPos) const { return ContactPoint(*collider, unitPos); }
