# 64-bit ARM (arm64) with Debian's cross toolchain and multiarch libraries: no sysroot, the
# libraries of the arm64 packages installed beside the native ones (scripts/cross-test.sh
# installs them), the tests run through qemu-user where it is installed.
set(ESCAPE_TARGET_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
