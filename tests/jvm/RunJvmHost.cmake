# One JVM host run: java drives the library (its own checks decide the exit status), then the library's
# echoed log on stderr must hold the analytics lines of the mode, and only those.
# Variables: JAVA, CLASSPATH, LIBRARY, MODE (full | missing-analytics), PRELOAD (optional: ASan runtime).
if(PRELOAD)
  # Only java gets the sanitizer runtime first in its library list; this cmake process does not.
  set(ENV{LD_PRELOAD} "${PRELOAD}")
endif()
set(ENV{MIREVALE_LOG_ECHO} 1)
execute_process(
  COMMAND ${JAVA} -Xcheck:jni -cp ${CLASSPATH} jvmtest.Main ${LIBRARY} ${MODE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
unset(ENV{LD_PRELOAD})
message("${out}")
message("--- library log (stderr) ---\n${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "java exited with ${status}")
endif()

set(called "plog debug GoogleAnalyticsJni called")
set(no_tracker "plog debug GoogleAnalyticsJni Failed to find static method of setTrackerWithTrackingId")
set(no_view "plog debug GoogleAnalyticsJni Failed to find static method of sendScreen")
# A Java host shows no message boxes of the library: they reach its log instead.
set(boxes "plog info MessageBox AdColony ad Available | AdColony ad Available"
  "plog info MessageBox AdColony Video Compelte | AdColony Video Compelte")
if(MODE STREQUAL "full")
  set(wanted "${called}")
  set(unwanted "${no_tracker}" "${no_view}")
else()
  set(wanted "${called}" "${no_view}")
  set(unwanted "${no_tracker}")
endif()
foreach(line IN LISTS wanted boxes)
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing log line: ${line}")
  endif()
endforeach()
foreach(line IN LISTS unwanted)
  string(FIND "${err}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "unexpected log line: ${line}")
  endif()
endforeach()
