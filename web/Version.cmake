# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the site into ORDNER from the build's raw files in ROH: every file the page loads names the
# others with the version in their address ("stil.css?v=…"), so that no cache of a browser (WebKit
# keeps a tab's scripts across a reload) can pair one version's file with another's. The version is
# a hash of the raw files (DATEIEN and BEI_BEDARF), so that any change to any of them makes a new
# version, and the same files the same one. Then the service worker from VORLAGE, which names each
# file it keeps with its SHA-256 as a Subresource Integrity value, so that an install, or a fetch of
# a file kept only once needed, that gets a file of another version fails.

# The SHA-256 of `datei` as an integrity value: "sha256-" and the digest in base64.
function(integritaet datei ergebnis)
  file(SHA256 "${datei}" hex)
  set(zeichen "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(b64 "")
  # 32 bytes: ten groups of three bytes make four characters each; the last two bytes make three
  # and a '='.
  foreach(gruppe RANGE 0 10)
    math(EXPR anfang "${gruppe} * 6")
    if(gruppe LESS 10)
      string(SUBSTRING "${hex}" ${anfang} 6 teil)
      math(EXPR wert "0x${teil}")
      set(stellen 4)
    else()
      string(SUBSTRING "${hex}" ${anfang} 4 teil)
      math(EXPR wert "0x${teil} << 8")
      set(stellen 3)
    endif()
    foreach(stelle RANGE 1 ${stellen})
      math(EXPR index "(${wert} >> (24 - 6 * ${stelle})) & 63")
      string(SUBSTRING "${zeichen}" ${index} 1 z)
      string(APPEND b64 "${z}")
    endforeach()
  endforeach()
  set(${ergebnis} "sha256-${b64}=" PARENT_SCOPE)
endfunction()

set(alle "")
foreach(datei IN LISTS DATEIEN BEI_BEDARF)
  file(SHA256 "${ROH}/${datei}" hash)
  string(APPEND alle "${datei} ${hash}\n")
endforeach()
string(SHA256 VERSION "${alle}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)

foreach(datei IN LISTS DATEIEN BEI_BEDARF)
  if(datei MATCHES "\\.(js|css|html|webmanifest)$")
    file(READ "${ROH}/${datei}" text)
    foreach(ziel IN LISTS DATEIEN BEI_BEDARF)
      # As the page's modules import ('./x.js', or "./x.js" once minified), and as HTML, the manifest
      # and emscripten's loader name a file ("x.css").
      string(REPLACE "'./${ziel}'" "'./${ziel}?v=${VERSION}'" text "${text}")
      string(REPLACE "\"./${ziel}\"" "\"./${ziel}?v=${VERSION}\"" text "${text}")
      string(REPLACE "\"${ziel}\"" "\"${ziel}?v=${VERSION}\"" text "${text}")
    endforeach()
    file(WRITE "${ORDNER}/${datei}" "${text}")
  elseif(NOT ROH STREQUAL ORDNER)
    file(COPY_FILE "${ROH}/${datei}" "${ORDNER}/${datei}" ONLY_IF_DIFFERENT)
  endif()
endforeach()

set(liste "")
foreach(datei IN LISTS DATEIEN)
  integritaet("${ORDNER}/${datei}" sri)
  string(APPEND liste "\n  ['${datei}', '${sri}'],")
  # The page's address is its index.html.
  if(datei STREQUAL "index.html")
    string(APPEND liste "\n  ['./', '${sri}'],")
  endif()
endforeach()
# Files kept once a browser has fetched them, each with its integrity value too.
set(bedarf "")
foreach(datei IN LISTS BEI_BEDARF)
  integritaet("${ORDNER}/${datei}" sri)
  list(APPEND bedarf "['${datei}', '${sri}']")
endforeach()
set(DATEIEN "${liste}\n")
list(JOIN bedarf ", " BEI_BEDARF)
configure_file("${VORLAGE}" "${ORDNER}/dienst.js" @ONLY)
