#pragma once

/// Takes the computer's stance orders.
class IWarCommandHandler {
public:
    virtual void OnAttackCommand() = 0;
    virtual void OnDefendCommand() = 0;

protected:
    ~IWarCommandHandler() = default;
};
