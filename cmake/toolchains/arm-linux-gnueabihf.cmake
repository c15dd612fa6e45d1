# 32-bit ARM with hardware floating point (armhf) with Debian's cross toolchain and multiarch
# libraries: no sysroot, the libraries of the armhf packages installed beside the native ones
# (scripts/cross-test.sh installs them), the tests run through qemu-user where it is installed.
set(ESCAPE_TARGET_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
# gcc notes on every std::map that the way some arguments are passed changed in gcc 7.1; that
# matters only when linking with code built by an older gcc, which nothing here is.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
