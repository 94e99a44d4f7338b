#!/bin/sh
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every catalogue that ships passes msgfmt's checks (its header, its placeholders, its plural forms)
# and has a translation, not fuzzy and not empty, for every text of the translators' template.
#   vollstaendig.sh steinrahmen.pot po/*.po
set -u
pot=$1
shift
fehler=0
for po in "$@"; do
  if ! statistik=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    printf '%s: msgfmt --check failed:\n%s\n' "$po" "$statistik"
    fehler=1
  elif printf '%s\n' "$statistik" | grep -Eq 'fuzzy|untranslated'; then
    printf '%s: %s\n' "$po" "$statistik"
    fehler=1
  fi
  # msgcmp names each text of the template that the catalogue lacks or leaves empty or fuzzy.
  if ! LC_ALL=C msgcmp "$po" "$pot"; then
    printf '%s lacks texts of the template: msgmerge -U %s %s, then translate them\n' "$po" "$po" "$pot"
    fehler=1
  fi
  # A plural form left empty is no translation either, which msgfmt counts as translated.
  if LC_ALL=C msgattrib --no-wrap --translated "$po" | grep -Eq '^msgstr\[[0-9]+\] ""$'; then
    printf '%s: a plural form is empty\n' "$po"
    fehler=1
  fi
done
exit $fehler
