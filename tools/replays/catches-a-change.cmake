# ctest's ReplayGoldenCatchesAChange: session.golden with one screen hash
# altered, and then with one file's hash altered, must each fail and name
# what differs. cmake -DREPLAY=quarnex-replay -DREPLAYS=tools/replays -DWORK=DIR -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${REPLAYS}/session.golden golden)

function(expect_failure case pattern replacement message)
  string(REGEX REPLACE "${pattern}" "${replacement}" altered "${golden}")
  if(altered STREQUAL golden)
    message(FATAL_ERROR "${case}: session.golden has no line matching ${pattern}")
  endif()
  file(WRITE ${WORK}/${case}.golden "${altered}")
  execute_process(COMMAND ${REPLAY} --golden ${WORK}/${case}.golden ${REPLAYS}/session.txt ${WORK}/${case}
                  RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 60)
  if(code EQUAL 0)
    message(FATAL_ERROR "${case}: an altered golden file passed")
  endif()
  string(FIND "${errors}" "${message}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${case}: expected \"${message}\" in:\n${errors}")
  endif()
endfunction()

# The screen of line 16 with its hash's last hex digit turned into a "g"
# (no hash has one), and QUARNEX.HLX with another hash.
expect_failure(screen "(\n16 04-after-a-move.png [0-9a-f]+)[0-9a-f] " "\\1g "
               "session.txt:16: screen 04-after-a-move differs")
if(NOT EXISTS ${WORK}/screen/04-after-a-move-actual.png)
  message(FATAL_ERROR "screen: 04-after-a-move-actual.png was not written")
endif()
expect_failure(file "(\nfile QUARNEX.HLX [0-9]+ )[0-9a-f]+" "\\10123456789abcdef"
               "files differ: QUARNEX.HLX has other bytes")
