#pragma once
// The one installed back end of a native service, made on first use when nobody installed one.
#include <memory>
#include <utility>

namespace rt {

template <class Service>
class Installed {
public:
    using Factory = std::unique_ptr<Service> (*)();

    constexpr explicit Installed(Factory makeDefault) : makeDefault_(makeDefault) {}

    Service& get() {
        if (!service_) service_ = makeDefault_();
        return *service_;
    }
    void install(std::unique_ptr<Service> service) { service_ = std::move(service); }

private:
    Factory makeDefault_;
    std::unique_ptr<Service> service_;
};

}  // namespace rt
