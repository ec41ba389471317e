#pragma once
// A small dependency-injection container of single instances: each bound type is made once, on
// first use, and shared by everyone who asks for it for the rest of the run.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

class Container {
public:
    template <class Interface, class Impl = Interface>
    void BindSingle(std::function<std::shared_ptr<Impl>(Container&)> make = nullptr) {
        factories_[typeid(Interface)] = [make](Container& c) -> std::shared_ptr<void> {
            std::shared_ptr<Interface> p;
            if (make) p = make(c);
            // An implementation that needs constructor arguments is only made through `make`.
            else if constexpr (std::is_default_constructible_v<Impl>) p = std::make_shared<Impl>();
            return p;
        };
    }
    template <class Interface>
    void BindInstance(std::shared_ptr<Interface> instance) {
        instances_[typeid(Interface)] = instance;
    }
    template <class Interface>
    std::shared_ptr<Interface> Resolve() {
        auto key = std::type_index(typeid(Interface));
        auto it = instances_.find(key);
        if (it != instances_.end()) return std::static_pointer_cast<Interface>(it->second);
        auto f = factories_.find(key);
        if (f == factories_.end()) return nullptr;
        auto made = f->second(*this);
        instances_[key] = made;
        return std::static_pointer_cast<Interface>(made);
    }
    void Clear() { instances_.clear(); factories_.clear(); }

private:
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(Container&)>> factories_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};
