# Writes quorvel-cli's manual page and shell completions, which the tool makes from its
# own command table: run with CLI (the built tool) and OUT (the folder to write into).
foreach(pair "manual;quorvel-cli.1" "completion;bash;quorvel-cli.bash" "completion;zsh;_quorvel-cli"
             "completion;fish;quorvel-cli.fish")
  list(POP_BACK pair file)
  execute_process(COMMAND "${CLI}" ${pair} OUTPUT_FILE "${OUT}/${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "quorvel-cli ${pair} failed: ${status}")
  endif()
endforeach()
