# What the cross toolchain files share: ESCAPE_TARGET_TRIPLET names Debian's multiarch triplet
# (the compiler's prefix and the folder of the target's libraries under /usr/lib).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ESCAPE_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ESCAPE_TARGET_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ESCAPE_TARGET_TRIPLET})
# The cross pkg-config reads the target's .pc files, not the build machine's.
set(PKG_CONFIG_EXECUTABLE ${ESCAPE_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the target")
# Programs of the target run through qemu-user: the build-time tools, test discovery and the
# tests. No -L: the target's loader and libc are the multiarch ones in /lib and /usr/lib, and the
# cross toolchain's own copies (in /usr/TRIPLET) do not match them.
# -DESCAPE_NO_EMULATOR=ON builds as on a machine without qemu.
string(REGEX REPLACE "-.*" "" qemu_cpu ${ESCAPE_TARGET_TRIPLET})
if(NOT ESCAPE_NO_EMULATOR)
  find_program(ESCAPE_QEMU qemu-${qemu_cpu}-static)
  if(ESCAPE_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ESCAPE_QEMU})
  endif()
endif()
