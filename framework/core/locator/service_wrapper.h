#pragma once

#include "engine/scene/engine_local.h"
#include "framework/core/locator/service.h"

class IServiceWrapper {
public:
    virtual ~IServiceWrapper() = default;
    virtual void Unset() = 0;
};

/// One slot for a `T`, which can be cleared without knowing its type.
template <class T>
class ServiceWrapper : public IServiceWrapper {
public:
    static Service<T>& Instance() { return EngineLocal<Service<T>>(); }

    void Unset() override { Instance() = {}; }
};
