#pragma once

#include "engine/base/ref.h"

class Hero;

/// An order to a `T`.
template <class T>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

/// Gives the hero one point of skill charge.
class BaseSkillCommand : public ICommand<Hero> {
public:
    explicit BaseSkillCommand(Hero& hero);

    void Execute() override;

private:
    Ref<Hero> hero;
};

class TestSkillCommand : public BaseSkillCommand {
public:
    using BaseSkillCommand::BaseSkillCommand;
};
