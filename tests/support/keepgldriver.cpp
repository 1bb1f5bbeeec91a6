// Under AddressSanitizer, keep the OpenGL driver libraries loaded until the
// process ends. The GL stack unloads them at exit, and LeakSanitizer can then
// neither symbolise nor suppress the small allocations the driver keeps for its
// lifetime; pinned, any such leak is attributed to a named driver function, which
// tests/support/lsan.supp can then list.

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <initializer_list>

namespace
{
struct KeepGlDriverLoaded {
    KeepGlDriverLoaded()
    {
        for (const char *library : {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                    "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
            // A handle that is never closed; RTLD_NODELETE also outlives the driver's own dlclose().
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        }
    }
};
const KeepGlDriverLoaded keepGlDriverLoaded;
}
#endif
