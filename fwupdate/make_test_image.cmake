# Writes our own test image for the update tool: the 12-byte header of a
# QR-T2408 image with version 0 and build 0, then a payload that says what it
# is and runs through every byte value (CR, LF and zero among them), so a
# transfer that mangles raw bytes shows up when the received copy is compared.
# It is not firmware and no unit can run it.
#
#   cmake -DOUT=<file> -P make_test_image.cmake
#
# CMake cannot write a zero byte with file(WRITE), and the header is full of
# them. So the bytes are put into a one-file cpio archive, written as
# base64 text, and the archive reader (which decodes base64 by itself)
# extracts the file byte for byte.
if(NOT OUT)
  message(FATAL_ERROR "make_test_image.cmake: pass -DOUT=<file>")
endif()

set(image_size 4396)  # a few KiB and deliberately not a multiple of 512
set(marker "TEST IMAGE, NOT FIRMWARE")

# Model name, version 0, build 0.
string(HEX "QR-T2408" hex)
string(APPEND hex "00000000")
string(HEX "${marker}" marker_hex)
string(APPEND hex "${marker_hex}0d0a")
string(LENGTH "${hex}" used)
math(EXPR used "${used} / 2")
set(digits "0123456789abcdef")
foreach(i RANGE ${used} ${image_size})
  if(i EQUAL image_size)
    break()
  endif()
  math(EXPR b "(${i} * 37 + 11) % 256")
  math(EXPR hi "${b} / 16")
  math(EXPR lo "${b} % 16")
  string(SUBSTRING "${digits}" ${hi} 1 h)
  string(SUBSTRING "${digits}" ${lo} 1 l)
  string(APPEND hex "${h}${l}")
endforeach()
set(image_hex "${hex}")

# newc cpio: "070701", thirteen 8-digit hex fields, the name with its zero,
# padded to 4 bytes; the data padded the same way; a trailer entry.
function(cpio_entry out name mode size)
  string(LENGTH "${name}" n)
  math(EXPR namesize "${n} + 1")
  set(fields "")
  foreach(v 0 ${mode} 0 0 1 0 ${size} 0 0 0 0 ${namesize} 0)
    math(EXPR v "${v}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${v}" 2 -1 v)
    string(LENGTH "${v}" vl)
    math(EXPR pad "8 - ${vl}")
    string(REPEAT "0" ${pad} zeros)
    string(APPEND fields "${zeros}${v}")
  endforeach()
  string(HEX "070701${fields}${name}" h)
  string(APPEND h "00")
  math(EXPR total "110 + ${namesize}")
  math(EXPR pad "(4 - ${total} % 4) % 4")
  string(REPEAT "00" ${pad} zeros)
  set(${out} "${h}${zeros}" PARENT_SCOPE)
endfunction()

cpio_entry(entry "image.bin" 33188 ${image_size})  # 0100644
math(EXPR data_pad "(4 - ${image_size} % 4) % 4")
string(REPEAT "00" ${data_pad} zeros)
cpio_entry(trailer "TRAILER!!!" 0 0)
set(archive_hex "${entry}${image_hex}${zeros}${trailer}")

# Base64, 57 bytes (76 characters) per line.
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
string(LENGTH "${archive_hex}" hex_len)
set(text "begin-base64 644 image.cpio\n")
set(line "")
set(pos 0)
while(pos LESS hex_len)
  math(EXPR left "${hex_len} - ${pos}")
  if(left GREATER_EQUAL 6)
    set(take 6)
  else()
    set(take ${left})
  endif()
  string(SUBSTRING "${archive_hex}" ${pos} ${take} group)
  math(EXPR fill "6 - ${take}")
  string(REPEAT "0" ${fill} zeros)
  math(EXPR v "0x${group}${zeros}")
  set(chars "")
  foreach(shift 18 12 6 0)
    math(EXPR k "(${v} >> ${shift}) & 63")
    string(SUBSTRING "${alphabet}" ${k} 1 c)
    string(APPEND chars "${c}")
  endforeach()
  if(take EQUAL 4)
    string(SUBSTRING "${chars}" 0 3 chars)
    string(APPEND chars "=")
  elseif(take EQUAL 2)
    string(SUBSTRING "${chars}" 0 2 chars)
    string(APPEND chars "==")
  endif()
  string(APPEND line "${chars}")
  string(LENGTH "${line}" ll)
  if(ll GREATER_EQUAL 76)
    string(APPEND text "${line}\n")
    set(line "")
  endif()
  math(EXPR pos "${pos} + ${take}")
endwhile()
if(NOT line STREQUAL "")
  string(APPEND text "${line}\n")
endif()
string(APPEND text "====\n")

get_filename_component(out_dir "${OUT}" DIRECTORY)
set(work "${out_dir}/test-image.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(WRITE "${work}/image.cpio.b64" "${text}")
file(ARCHIVE_EXTRACT INPUT "${work}/image.cpio.b64" DESTINATION "${work}")

# The extracted file must be exactly the bytes made above.
file(READ "${work}/image.bin" check HEX)
if(NOT check STREQUAL image_hex)
  message(FATAL_ERROR "make_test_image.cmake: the extracted image differs from the bytes it was made from")
endif()
file(COPY_FILE "${work}/image.bin" "${OUT}")
file(REMOVE_RECURSE "${work}")
