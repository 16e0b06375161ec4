/*
 * Starts, shares and ends the services of each thread. A tag is looked up in a fixed registry, and
 * the descriptor found there selects a slot in a thread-local table of instances. Starting claims
 * a place for the thread, creates the instance if its slot is empty and adds a reference; ending
 * drops one and empties the slot at zero. The slots need no lock because they belong to one
 * thread, while the task table is shared by the threads and guards itself with a mutex.
 */
#include "script/services/service.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <thread>

#include "script/services/memory.h"
#include "script/services/sam.h"

namespace vss {
namespace {

constexpr uint16_t serviceVersion = 1;

constexpr std::array<VasServiceDesc, 6> registry = {{
    {"Memory Manager", serviceVersion, VAS_MEMORY, createMemoryService},
    {"System Asset Manager", serviceVersion, VAS_SAM, createSamService},
    {"Library Manager", serviceVersion, VAS_LIBRARY, createLibraryService},
    {"File Manager", serviceVersion, VAS_FILE, createFileService},
    {"Platform", serviceVersion, VAS_PLATFORM, createPlatformService},
    {"CLS", serviceVersion, VAS_STRING, createStringService},
}};

const VasServiceDesc* describe(VasTag tag) {
    const auto found = std::find_if(registry.begin(), registry.end(), [&](const auto& d) { return d.tag == tag; });
    return found == registry.end() ? nullptr : &*found;
}

/// The services of one task, in the order of the registry.
struct VasTaskEntry {
    std::array<VasService*, registry.size()> services{};

    // The index is the descriptor's distance from the start of the registry, so the argument must
    // be an element of it, as describe() gives, and not a copy. The library descriptor is third
    // and gives slot 2.
    VasService*& operator[](const VasServiceDesc& service) { return services[&service - registry.data()]; }
};

thread_local VasTaskEntry thisTask;

/// Which tasks have started services. A task keeps its place until no service of any task is left.
class VasTaskTable {
public:
    bool claim() {
        const std::lock_guard guard(lock);
        // The thread's own place is sought first, so repeated starts use one place. A
        // default-constructed id marks a free one; with ten other threads listed, the claim fails.
        auto place = std::find(owners.begin(), owners.end(), std::this_thread::get_id());
        if (place == owners.end()) place = std::find(owners.begin(), owners.end(), std::thread::id());
        if (place == owners.end()) return false;
        *place = std::this_thread::get_id();
        return true;
    }

    int changeLiveCount(int change) {
        const std::lock_guard guard(lock);
        liveCount += change;
        if (liveCount == 0) owners = {};
        return liveCount;
    }

private:
    static constexpr size_t mostTasks = 10;

    std::mutex lock;
    std::array<std::thread::id, mostTasks> owners;
    int liveCount = 0;
};

VasTaskTable tasks;

VasService* tryCreate(VasCreateProc create) {
    try {
        // Declared inside the try block so that the frame is destroyed before a catch body runs.
        const HandlerFrame frame;
        return create(taskService(VAS_MEMORY));
    } catch (const Exception&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

VasService* taskService(VasTag tag) {
    const VasServiceDesc* descriptor = describe(tag);
    return descriptor ? thisTask[*descriptor] : nullptr;
}

VasService* startService(VasTag tag, VasCreateProc create) {
    const VasServiceDesc* descriptor = describe(tag);
    if (!descriptor || !tasks.claim()) return nullptr;
    // The test of the tag ends the recursion. In a fresh thread, starting VAS_SAM leaves two live
    // services, and the memory service holds a reference that needs its own _VASSERVICETERM.
    if (tag != VAS_MEMORY && !taskService(VAS_MEMORY) && !_VASSERVICEINIT(VAS_MEMORY)) return nullptr;

    VasService*& service = thisTask[*descriptor];
    if (!service) service = tryCreate(create);
    // Only the first reference counts as a live service; a second start of the same tag raises the
    // service's own count alone.
    if (service && service->retain() == 1) tasks.changeLiveCount(1);
    return service;
}

int VasLiveCount() {
    return tasks.changeLiveCount(0);
}

}  // namespace vss

int16_t VasService::retain() {
    return ++references;
}

int16_t VasService::release() {
    if (--references > 0) return references;
    delete this;
    return 0;
}

int VasService::checkKind(VasTag tag) const {
    return tag != ownTag;
}

void* VasService::operator new(size_t size) {
    return vss::defaultHeap().allocate(size);
}

void VasService::operator delete(void* block) {
    vss::MemHeap::free(block);
}

VasService* _VASSERVICEINIT(VasTag tag) {
    const VasServiceDesc* descriptor = vss::describe(tag);
    return descriptor ? vss::startService(tag, descriptor->create) : nullptr;
}

int16_t _VASSERVICETERM(VasTag tag) {
    VasService* service = vss::taskService(tag);
    if (!service) return 0;
    const int16_t remaining = service->release();
    if (remaining == 0) {
        // The service has deleted itself by now, so the slot must be emptied or the next start
        // would retain a dead object.
        vss::thisTask[*vss::describe(tag)] = nullptr;
        vss::tasks.changeLiveCount(-1);
    }
    return remaining;
}

int16_t _VASSERVICEVERIFY() {
    return 1;
}

int16_t _VASSERVICEIMPLEMENTS(VasTag tag, VasServiceDesc* descriptor) {
    const VasServiceDesc* found = vss::describe(tag);
    if (found) *descriptor = *found;
    return found != nullptr;
}
