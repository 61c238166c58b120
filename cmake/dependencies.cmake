# tools/build.sh names the Debian package of each of these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.18 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)

# Only the JDK's headers are needed; the game never links to a Java VM.
find_path(JAVA_INCLUDE_PATH jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include REQUIRED)
find_path(JAVA_INCLUDE_PATH2 jni_md.h HINTS ${JAVA_INCLUDE_PATH} PATH_SUFFIXES linux REQUIRED)

find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(LIBERATION_SANS LiberationSans-Regular.ttf PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/liberation truetype/liberation2 liberation liberation-sans REQUIRED)
