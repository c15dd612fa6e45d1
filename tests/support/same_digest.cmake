# cmake -DFILE=F -DDIGEST_FILE=D -P same_digest.cmake: fails unless F's SHA-256 is the one that D
# holds, and prints F's digest when it is not.
file(SHA256 ${FILE} actual)
file(STRINGS ${DIGEST_FILE} expected LIMIT_COUNT 1)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${FILE} has the SHA-256 ${actual}, ${DIGEST_FILE} holds ${expected}. "
                      "If the artwork changed on purpose, write the new digest there.")
endif()
message(STATUS "${FILE}: SHA-256 ${actual}, as kept in the tree")
