# Runs one Java host program against the library: it must exit with 0 (its own checks passed) and leave
# no sanitizer report or JVM crash on its output; when LINE is given, the library's echoed log must hold
# that line exactly COUNT times.
# Variables: JAVA, CLASSPATH, MAIN, LIBRARY, ARGS (optional), LINE and COUNT (optional), PRELOAD (optional).
if(PRELOAD)
  set(ENV{LD_PRELOAD} "${PRELOAD}")
endif()
set(ENV{MIREVALE_LOG_ECHO} 1)
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${JAVA} -Xcheck:jni -cp ${CLASSPATH} ${MAIN} ${LIBRARY} ${extra}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
unset(ENV{LD_PRELOAD})
message("${out}")
set(failed "")
if(NOT status EQUAL 0)
  set(failed "java exited with ${status}")
endif()
foreach(sign "ERROR: AddressSanitizer" "runtime error:" "WARNING: ThreadSanitizer" "fatal error has been detected")
  string(FIND "${err}${out}" "${sign}" at)
  if(NOT at EQUAL -1)
    set(failed "${failed} [${sign}]")
  endif()
endforeach()
if(DEFINED LINE)
  string(REPLACE "\n" ";" lines "${err}")
  list(FILTER lines INCLUDE REGEX "^${LINE}$")
  list(LENGTH lines seen)
  if(NOT seen EQUAL COUNT)
    set(failed "${failed} [\"${LINE}\" ${seen} times, not ${COUNT}]")
  endif()
endif()
if(failed)
  string(LENGTH "${err}" size)
  if(size GREATER 20000)
    string(SUBSTRING "${err}" 0 20000 err)
  endif()
  message("--- library log (stderr) ---\n${err}")
  message(FATAL_ERROR "${MAIN}: ${failed}")
endif()
