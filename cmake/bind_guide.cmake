# cmake -DCHAPTERS=a.md;b.md -DOUTPUT=file -P bind_guide.cmake: joins chapters into one help file.

set(book "")
foreach(chapter ${CHAPTERS})
    cmake_path(GET chapter FILENAME name)
    file(READ ${chapter} text)
    string(APPEND book "<!-- file: ${name} -->\n${text}\n")
endforeach()
file(WRITE ${OUTPUT} "${book}")
