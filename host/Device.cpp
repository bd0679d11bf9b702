#include "host/Device.h"

#include <utility>

namespace host {
namespace {

Device* installed = nullptr;

}  // namespace

Device::Device() : m_previous(std::exchange(installed, this)) {}

Device::~Device() {
    if (installed == this) installed = m_previous;
}

Device& Device::current() {
    if (!installed) {
        static Device* bare = new Device;
        return *bare;
    }
    return *installed;
}

}  // namespace host
