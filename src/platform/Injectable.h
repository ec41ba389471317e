#pragma once
// Components that receive services implement this; the service wiring calls InjectFrom on every
// such component of a freshly built scene, before the scene wakes up. InjectFrom resolves what
// the component needs and hands it to the component's Construct(...).
class Container;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};
