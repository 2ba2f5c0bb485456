# A Debian package of the installed layout: cpack -G DEB in a Release build.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "${VELMORA_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAKER_NAME} <${VELMORA_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMORA_HOME_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese dream dictionary, lunar calendar and fortune readings")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmora)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries the binaries link: Qt's platform plugins, which open the
# window, Qt's own Chinese texts for its dialogs, and the fonts the program maps
# Windows' fonts to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk, fonts-arphic-ukai, fonts-dejavu-core, fonts-urw-base35")
# The summary above becomes the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velmora is a Simplified-Chinese desktop program that looks up what a dream
means: by category, by title, by pinyin or from a whole sentence telling the
dream, or by browsing its whole dream book. It also shows a Chinese lunar
calendar with solar terms, festivals, the sexagenary names of every day and
the official public holidays and make-up working days, and offers four small
traditional readings: a mobile phone number, a bone weight, a constellation
pairing and a love test.

velmora-cli prints the same answers on the command line.

Velmora 是一款简体中文的周公解梦软件：按分类、按标题、按拼音或者用一整句
话描述梦境来查梦，也可以翻阅整部解梦全书。它还带有农历万年历，显示节气、
节日、每天的干支和法定节假日的放假与调休，以及手机号码测算、骨重分析、
星座配对和缘分测试四样传统测算。")

include(CPack)
