/*
 * Declares three abstract contracts, for things that can be achieved, locked or rated, with no
 * data of their own. LandUI takes on all three, while the star row, RateUIElement, takes on IRate
 * alone.
 */
#pragma once

class IAchievable {
public:
    virtual ~IAchievable() = default;
    virtual bool IsAchieve() const = 0;
    virtual void SetIsAchieve(bool value) = 0;
    virtual void Achieve() = 0;
};

class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool value) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

/// Something that has earned stars.
class IRate {
public:
    virtual ~IRate() = default;
    virtual int Rate() const = 0;
    virtual void SetRate(int value) = 0;

    /// Shows that many stars.
    virtual void RateIt(int stars) = 0;
};
