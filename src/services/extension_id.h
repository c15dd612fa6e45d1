// The identifier under which the native services component is registered with the
// native-extension mechanism, and through which the services bridge reaches it.
#pragma once

namespace services {

inline constexpr const char* kExtensionId = "com.vantu.sdk";

}  // namespace services
