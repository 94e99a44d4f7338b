# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the service worker into ORDNER from VORLAGE: its version is a hash of the site's files
# (DATEIEN and BEI_BEDARF), so that any change to any of them makes a new version, and the same files the same one.
set(alle "")
set(liste "'./'")
foreach(datei IN LISTS DATEIEN)
  file(SHA256 "${ORDNER}/${datei}" hash)
  string(APPEND alle "${datei} ${hash}\n")
  string(APPEND liste ", '${datei}'")
endforeach()
# Files kept once a browser has fetched them (BEI_BEDARF) belong to the version as well.
set(bedarf "")
foreach(datei IN LISTS BEI_BEDARF)
  file(SHA256 "${ORDNER}/${datei}" hash)
  string(APPEND alle "${datei} ${hash}\n")
  list(APPEND bedarf "'${datei}'")
endforeach()
string(SHA256 VERSION "${alle}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
set(DATEIEN "${liste}")
list(JOIN bedarf ", " BEI_BEDARF)
configure_file("${VORLAGE}" "${ORDNER}/dienst.js" @ONLY)
