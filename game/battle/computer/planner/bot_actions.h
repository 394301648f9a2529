#pragma once

#include "game/battle/computer/planner/my_g_action.h"

/// Weighs the two war powers and sets the bot's next goals.
class EvalueOpponet : public MyGAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override;
};

class BuyMiner : public MyGAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override;
};

/// Orders an archer, and is dearer to plan with from then on.
class BuySolider : public MyGAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override;
};

class TriggerWar : public MyGAction {
public:
    bool test = false;

    bool PrePerform() override;
    bool PostPerform() override;
};

class DoDefense : public MyGAction {
public:
    bool PrePerform() override;
    bool PostPerform() override { return true; }
};

/// Lets its duration pass.
class AFK : public MyGAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override { return true; }
};

/// Not offered: it throws when asked to start, and the plan goes on without it.
class UpgradeHouse : public MyGAction {
public:
    bool PrePerform() override;
    bool PostPerform() override;
};
