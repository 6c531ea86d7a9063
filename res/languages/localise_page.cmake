# Makes a language's copy of a page that ships beside the program: the English page with each
# text of the language's list replaced. Run as
#   cmake -DPAGE=<english page> -DTEXTS=<list> -DOUT=<language's page> -P localise_page.cmake
# The list holds pairs of lines, the English text and its translation; a blank line or one
# starting with '#' is skipped. A text the page no longer holds stops the build, so a changed
# page cannot go out half translated.
file(READ ${PAGE} page)
file(READ ${TEXTS} list)
# One list element per line; a ';' of the texts would split a line, so it is held apart.
string(REPLACE ";" "@SEMICOLON@" list "${list}")
string(REPLACE "\n" ";" lines "${list}")
set(english "")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "@SEMICOLON@" ";" line "${line}")
  if(english STREQUAL "")
    set(english "${line}")
  else()
    string(FIND "${page}" "${english}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${PAGE} no longer holds \"${english}\" (named in ${TEXTS})")
    endif()
    string(REPLACE "${english}" "${line}" page "${page}")
    set(english "")
  endif()
endforeach()
file(WRITE ${OUT} "${page}")
