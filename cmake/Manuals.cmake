# SPDX-License-Identifier: GPL-3.0-or-later
# The players' manuals: Markdown in manual/, made into PDF by a small Qt tool, with pictures of the
# main screen and the battle grabbed from each language's own screens and the title picture of the
# game's intro on the title page. Every program finds its manual in its folder.
add_executable(nebrax_make_pdf tools/manual/make_pdf.cpp tools/manual/pdf_info.cpp)
target_link_libraries(nebrax_make_pdf PRIVATE Qt6::Gui nebrax_warnings)

set(NEBRAX_MANUALS)
foreach(lang eng deu)
  if(lang STREQUAL "eng")
    set(manual Manual_English)
    set(title "NEBRAX – Manual")
    set(language en)
    set(subject "How to play NEBRAX, a space strategy and flight game")
  else()
    set(manual Anleitung_Deutsch)
    set(title "NEBRAX – Anleitung")
    set(language de)
    set(subject "Wie man NEBRAX spielt, ein Strategie- und Flugspiel im Weltraum")
  endif()
  add_executable(nebrax_grab_${lang} tools/manual/grab_screens.cpp $<TARGET_OBJECTS:nebrax_res>)
  target_link_libraries(nebrax_grab_${lang} PRIVATE
    "$<LINK_GROUP:RESCAN,nebrax_core,nebrax_text_${lang},nebrax_nosound>" nebrax_warnings)
  if(lang STREQUAL "deu")  # dates as a German player's system writes them
    target_compile_definitions(nebrax_grab_${lang} PRIVATE NEBRAX_GRAB_LOCALE="de_DE.UTF-8")
  endif()
  set(pictures ${CMAKE_BINARY_DIR}/manual/${lang})
  set(pdf ${CMAKE_BINARY_DIR}/manual/${manual}.pdf)
  add_custom_command(OUTPUT ${pictures}/main_screen.png ${pictures}/battle.png
    COMMAND nebrax_grab_${lang} ${pictures}
    DEPENDS nebrax_grab_${lang}
    COMMENT "Grabbing the manual's pictures (${lang})" VERBATIM)
  add_custom_command(OUTPUT ${pdf}
    COMMAND ${CMAKE_COMMAND} -E env NEBRAX_PICTURES=${pictures}:${CMAKE_SOURCE_DIR}/data
            $<TARGET_FILE:nebrax_make_pdf> ${CMAKE_SOURCE_DIR}/manual/${manual}.md ${pdf} ${title}
            ${language} ${subject}
    DEPENDS nebrax_make_pdf ${CMAKE_SOURCE_DIR}/manual/${manual}.md ${CMAKE_SOURCE_DIR}/data/23.jpg
            ${pictures}/main_screen.png ${pictures}/battle.png
    COMMENT "Making ${manual}.pdf" VERBATIM)
  list(APPEND NEBRAX_MANUALS ${pdf})
  # beside each program of the language
  foreach(exe nebrax_${lang} nebrax_${lang}_nosound)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${exe}/${manual}.pdf
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pdf} ${CMAKE_BINARY_DIR}/${exe}/${manual}.pdf
      DEPENDS ${pdf} VERBATIM)
    list(APPEND NEBRAX_MANUALS ${CMAKE_BINARY_DIR}/${exe}/${manual}.pdf)
  endforeach()
endforeach()
add_custom_target(nebrax_manuals ALL DEPENDS ${NEBRAX_MANUALS})
