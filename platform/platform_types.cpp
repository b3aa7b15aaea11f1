#include "platform/platform_types.h"

#include "platform/core/type_registry.h"

namespace pl {

// One line per engine component type, grouped by module.
void RegisterPlatformTypes(TypeRegistry& types) {
    (void)types;
}

}  // namespace pl
