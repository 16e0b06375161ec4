#pragma once

// The service framework. Each task (a thread) has at most one instance of each of the six services.

#include <cstddef>
#include <cstdint>

#include "script/vas.h"

/// The base of every service. A service lives in the default heap of its task.
struct VasService {
    VasService(const VasService&) = delete;
    VasService& operator=(const VasService&) = delete;

    /// Both give the new count. The last release deletes the service.
    virtual int16_t retain();
    virtual int16_t release();
    /// 0 when the tag is the service's own.
    virtual int checkKind(VasTag tag) const;

    static void* operator new(size_t size);
    static void operator delete(void* block);

protected:
    explicit VasService(VasTag tag) : ownTag(tag) {}
    virtual ~VasService() = default;

private:
    VasTag ownTag;
    int16_t references = 0;
};

namespace vss {

/// The calling task's instance of a service, or null when it has not started one.
VasService* taskService(VasTag tag);

/// The service that an exported operation means by its handle: a null handle is the calling task's instance.
template <class Service>
Service& resolveService(Service* handle, VasTag tag) {
    return handle ? *handle : *static_cast<Service*>(taskService(tag));
}

/// Starts a service as _VASSERVICEINIT does, but makes it with the given procedure if the task has none yet. This
/// is how a host puts a service of its own in the place of a standard one.
VasService* startService(VasTag tag, VasCreateProc create);

/// How many services of all tasks are referenced.
int VasLiveCount();

// The create procedures: each gives a new service with a count of 0. They may throw.
VasService* createMemoryService(VasService* memory);
VasService* createSamService(VasService* memory);
VasService* createLibraryService(VasService* memory);
VasService* createFileService(VasService* memory);
VasService* createPlatformService(VasService* memory);
VasService* createStringService(VasService* memory);

}  // namespace vss
