# Lays out the application directory: the shipped assets and the font family with its licence.
# Run with -DSOURCE_DIR=... -DDATA_DIR=... -DFONT_DIR=...
file(MAKE_DIRECTORY ${DATA_DIR}/fonts)
file(COPY ${SOURCE_DIR}/assets/ DESTINATION ${DATA_DIR})
file(COPY ${FONT_DIR}/Comfortaa-Regular.ttf ${FONT_DIR}/Comfortaa-Bold.ttf DESTINATION ${DATA_DIR}/fonts)
execute_process(COMMAND zcat /usr/share/doc/fonts-comfortaa/OFL.txt.gz OUTPUT_FILE ${DATA_DIR}/fonts/OFL.txt
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the font licence")
endif()
