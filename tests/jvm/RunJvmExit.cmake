# Ends a JVM host mid-frame again and again: each run must end as the host asked (status 0 after
# System.exit, 143 after SIGTERM) with no sanitizer report and no JVM crash on its stderr.
# Variables: JAVA, CLASSPATH, LIBRARY, RUNS, PRELOAD (optional: sanitizer runtime).
if(PRELOAD)
  set(ENV{LD_PRELOAD} "${PRELOAD}")
endif()
set(bad_signs "ERROR: AddressSanitizer" "runtime error:" "WARNING: ThreadSanitizer" "fatal error has been detected")
math(EXPR last "${RUNS} - 1")
foreach(run RANGE ${last})
  # Alternate the two ways out, and spread the moment of exit over the first frames and later ones.
  math(EXPR mode_index "${run} % 2")
  math(EXPR millis "20 + (${run} * 37) % 180")
  if(mode_index EQUAL 0)
    set(mode exit)
    set(wanted_status 0)
  else()
    set(mode term)
    set(wanted_status 143)
  endif()
  execute_process(
    COMMAND ${JAVA} -Xcheck:jni -cp ${CLASSPATH} jvmtest.ExitMidFrame ${LIBRARY} ${mode} ${millis}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  set(failed "")
  if(NOT status EQUAL wanted_status)
    set(failed "status ${status}, not ${wanted_status}")
  endif()
  foreach(sign IN LISTS bad_signs)
    string(FIND "${err}${out}" "${sign}" at)
    if(NOT at EQUAL -1)
      set(failed "${failed} [${sign}]")
    endif()
  endforeach()
  if(failed)
    unset(ENV{LD_PRELOAD})
    message("${out}\n--- stderr ---\n${err}")
    message(FATAL_ERROR "run ${run} (${mode} after ${millis} ms): ${failed}")
  endif()
endforeach()
unset(ENV{LD_PRELOAD})
message("${RUNS} runs ended cleanly")
