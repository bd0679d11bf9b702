# A real virtual machine loads libtarv.so. The probe library lets Java ask the game for calls in the other direction.
add_library(tarv-jni-probe SHARED jni/probe/Probe.cpp)
target_link_libraries(tarv-jni-probe PRIVATE tarv-library)
target_include_directories(tarv-jni-probe SYSTEM PRIVATE ${TARV_JDK}/include ${TARV_JDK}/include/linux)

add_test(NAME jni.boundary COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/jni/run.sh ${TARV_JDK} ${PROJECT_BINARY_DIR})
set_tests_properties(jni.boundary PROPERTIES LABELS jni ENVIRONMENT "${headless}"
    FAIL_REGULAR_EXPRESSION "WARNING;FATAL ERROR;[Ee]rror")
