# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The translations: one gettext catalogue per language in po/, named in po/LINGUAS, with the German
# of the sources as their template. Every fact of a language that the model needs before its words
# are loaded (its code, its own name, its direction, its plural rule) is read from its catalogue
# here, at configure time, into SprachTabelle.cpp; the words themselves are compiled by msgfmt.
set(STEINRAHMEN_PO ${CMAKE_CURRENT_LIST_DIR})
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
find_program(XGETTEXT xgettext REQUIRED)
file(STRINGS ${STEINRAHMEN_PO}/LINGUAS STEINRAHMEN_SPRACHEN REGEX "^[a-z]")
# Their catalogues, in the same order.
set(STEINRAHMEN_PO_DATEIEN ${STEINRAHMEN_SPRACHEN})
list(TRANSFORM STEINRAHMEN_PO_DATEIEN PREPEND ${STEINRAHMEN_PO}/)
list(TRANSFORM STEINRAHMEN_PO_DATEIEN APPEND .po)

# SprachTabelle.cpp in `ordner`, rewritten when a catalogue changes.
function(sprachen_tabelle ordner)
  set(zeilen "")
  foreach(code IN LISTS STEINRAHMEN_SPRACHEN)
    set(po ${STEINRAHMEN_PO}/${code}.po)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po})
    # Unwrapped, each string on one line, as msgcat writes it.
    execute_process(COMMAND ${MSGCAT} --no-wrap ${po} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    if(NOT text MATCHES "\"Language: ${code}\\\\n\"")
      message(FATAL_ERROR "${po} does not say it is language ${code}")
    endif()
    if(NOT text MATCHES "\"Plural-Forms: nplurals=([0-9]+); *plural=([^;\"]+);")
      message(FATAL_ERROR "${po} has no plural rule")
    endif()
    set(formen ${CMAKE_MATCH_1})
    set(regel ${CMAKE_MATCH_2})
    if(NOT text MATCHES "msgctxt \"Sprache\"\nmsgid \"Deutsch\"\nmsgstr \"([^\"]+)\"")
      message(FATAL_ERROR "${po} does not name its language")
    endif()
    set(name ${CMAKE_MATCH_1})
    if(NOT text MATCHES "msgctxt \"Schreibrichtung\"\nmsgid \"ltr\"\nmsgstr \"(ltr|rtl)\"")
      message(FATAL_ERROR "${po} does not give its direction as ltr or rtl")
    endif()
    if(CMAKE_MATCH_1 STREQUAL "rtl")
      set(rtl true)
    else()
      set(rtl false)
    endif()
    string(APPEND zeilen "    {\"${code}\", \"${name}\", ${rtl}, ${formen}, [](long n) { return static_cast<int>(${regel}); }},\n")
  endforeach()
  list(LENGTH STEINRAHMEN_SPRACHEN anzahl)
  file(CONFIGURE OUTPUT ${ordner}/SprachTabelle.cpp CONTENT [=[
// Written by po/Sprachen.cmake from po/LINGUAS and po/*.po; changes go there.
#include "SprachTabelle.h"

#include <array>

// NOLINTBEGIN: the plural rules are C, as gettext writes them.
namespace {
const std::array<Sprachen::Sprache, @anzahl@> kSprachen = {{
@zeilen@}};
}  // namespace
// NOLINTEND

std::span<const Sprachen::Sprache> SprachTabelle::uebersetzte()
{
    return kSprachen;
}
]=] @ONLY)
endfunction()

# The translators' template, from the sources' German, and a check that every catalogue has a word
# for each of its texts: in target `ziel`, for the tests.
function(sprachen_vorlage ziel pot)
  set(quellen ${PROJECT_SOURCE_DIR}/frame/Texte.cpp ${PROJECT_SOURCE_DIR}/frame/Veraendern.cpp
              ${PROJECT_SOURCE_DIR}/frame/Sprachen.cpp)
  set(paket ${PROJECT_SOURCE_DIR}/packaging/org.example.Steinrahmen.desktop.in
            ${PROJECT_SOURCE_DIR}/packaging/org.example.Steinrahmen.metainfo.xml.in)
  set(optionen --from-code=UTF-8 --package-name=steinrahmen --msgid-bugs-address=steinrahmen@example.org
               --no-location --sort-output -o ${pot})
  # The model's words by the names Uebersetzen.h gives them, then the desktop entry's and the
  # metainfo's by their own formats' rules.
  add_custom_command(OUTPUT ${pot}
    COMMAND ${XGETTEXT} ${optionen} --language=C++ --keyword= --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2
            --keyword=wortc:1c,2 --add-comments=TRANSLATORS: ${quellen}
    COMMAND ${XGETTEXT} ${optionen} --join-existing ${paket}
    DEPENDS ${quellen} ${paket}
    COMMENT "Writing the translators' template"
    VERBATIM)
  add_custom_target(${ziel} ALL DEPENDS ${pot})
endfunction()

# Each language's compiled catalogue, as ordner/<code>.mo; their paths in `ausgaben`.
function(sprachen_kataloge ordner ausgaben)
  set(mos)
  foreach(code IN LISTS STEINRAHMEN_SPRACHEN)
    add_custom_command(OUTPUT ${ordner}/${code}.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ordner}
      COMMAND ${MSGFMT} --check --no-hash -o ${ordner}/${code}.mo ${STEINRAHMEN_PO}/${code}.po
      DEPENDS ${STEINRAHMEN_PO}/${code}.po
      VERBATIM)
    list(APPEND mos ${ordner}/${code}.mo)
  endforeach()
  set(${ausgaben} ${mos} PARENT_SCOPE)
endfunction()

# Library `ziel`: every compiled catalogue built into the program (frame/Kataloge.h), for the
# desktop and the model's tests.
function(sprachen_eingebaut ziel)
  set(ordner ${CMAKE_CURRENT_BINARY_DIR}/${ziel})
  sprachen_kataloge(${ordner} mos)
  add_custom_command(OUTPUT ${ordner}/Eingebaut.cpp
    COMMAND ${CMAKE_COMMAND} "-DSPRACHEN=${STEINRAHMEN_SPRACHEN}" -DORDNER=${ordner}
            -P ${STEINRAHMEN_PO}/Einbetten.cmake
    DEPENDS ${mos} ${STEINRAHMEN_PO}/Einbetten.cmake
    VERBATIM)
  add_library(${ziel} STATIC ${ordner}/Eingebaut.cpp ${PROJECT_SOURCE_DIR}/frame/Kataloge.cpp)
  target_link_libraries(${ziel} PUBLIC frame)
endfunction()
