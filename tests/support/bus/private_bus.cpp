#include "tests/support/bus/private_bus.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/bus/activation.h"
#include "platform/bus/connection.h"

namespace test {
namespace {

constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";

std::string serviceFolder() {
    return platform::bus::activationFile("any").folder().native();
}

std::string configuration(const std::string& address) {
    return "<busconfig><type>session</type><listen>" + address + "</listen><servicedir>" + serviceFolder() +
           "</servicedir><policy context='default'><allow send_destination='*'/><allow receive_sender='*'/>"
           "<allow own='*'/></policy></busconfig>";
}

}  // namespace

PrivateBus::PrivateBus() {
    std::filesystem::remove_all(serviceFolder());
    const std::string address = "unix:path=" + folder.path("bus");
    setenv(addressVariable, address.c_str(), true);
    daemon = std::make_unique<platform::Process>(
        std::vector<std::string>{"dbus-daemon", "--nofork", "--syslog-only",
                                 "--config-file=" + folder.write("bus.conf", configuration(address))});
    while (!platform::bus::Connection().ownerOf("org.freedesktop.DBus")) {
        if (!daemon->started() || daemon->poll()) throw std::runtime_error("dbus-daemon does not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

PrivateBus::~PrivateBus() {
    daemon->kill();
    setenv(addressVariable, "disabled:", true);
}

void PrivateBus::reload() const {
    constexpr int milliseconds = 10000;
    platform::bus::Connection().call({"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"},
                                     "ReloadConfig", {}, "", milliseconds);
}

}  // namespace test
