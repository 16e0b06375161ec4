/*
 * Runs a dbus-daemon on a socket in a scratch folder and names it in the environment, where
 * connections made later and child processes look for the session bus. The environment belongs to
 * the whole process, so two of these objects must not overlap.
 */
#include "tests/support/bus/private_bus.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/bus/activation.h"
#include "platform/bus/connection.h"
#include "tests/support/programs.h"

namespace test {
namespace {

constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";

// Only the folder of the result counts, so the service name given here is arbitrary.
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
    // Cleared before the daemon starts, so that activation files of an earlier test are not
    // registered.
    std::filesystem::remove_all(serviceFolder());
    const std::string address = "unix:path=" + folder.path("bus");
    setenv(addressVariable, address.c_str(), true);
    daemon = std::make_unique<platform::Process>(
        std::vector<std::string>{"dbus-daemon", "--nofork", "--syslog-only",
                                 "--config-file=" + folder.write("bus.conf", configuration(address))});
    const auto answers = [] { return platform::bus::Connection().ownerOf("org.freedesktop.DBus").has_value(); };
    eventually([&] { return !daemon->started() || daemon->poll() || answers(); });
    // Asked again, because the wait also ends when the daemon has not started or is gone.
    if (!answers()) throw std::runtime_error("dbus-daemon does not start");
}

PrivateBus::~PrivateBus() {
    daemon->kill();
    // Not removed but set to an address without a usable transport: with the variable unset, D-Bus
    // libraries may fall back to the user's real session bus.
    setenv(addressVariable, "disabled:", true);
}

void PrivateBus::reload() const {
    constexpr int milliseconds = 10000;
    platform::bus::Connection().call({"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"},
                                     "ReloadConfig", {}, "", milliseconds);
}

}  // namespace test
