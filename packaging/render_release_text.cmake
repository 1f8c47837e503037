# Renders the release text, zizidi.nfo, for one platform from its one source:
#   cmake -DTEMPLATE=zizidi.nfo.in -DPLATFORM=linux|windows|web -DOUTPUT=file \
#         -P render_release_text.cmake
# The source is UTF-8 with LF line endings. A line "@@ platform..." starts lines for those platforms
# only, a line "@@" alone ends them; every other line is for all. Linux and the web get UTF-8 with
# LF; Windows gets code page 437, the scene's own encoding, with CR LF, so that the box and shade
# characters show in any NFO viewer as they are drawn. On every platform each line must fit in 80
# columns and use only characters code page 437 has, so the renderings cannot drift apart in what
# they can show.

cmake_minimum_required(VERSION 3.16)
set(platforms linux windows web)
if(NOT PLATFORM IN_LIST platforms)
  message(FATAL_ERROR "release text: unknown platform \"${PLATFORM}\" (linux, windows or web)")
endif()
set(widestLine 80)

# Code page 437 from byte 0x80 on, in order; the last, 0xFF, is the no-break space.
set(cp437High
  Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
  á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « » ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
  └ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧ ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
  α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩ ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■)
string(ASCII 194 160 noBreakSpace)
list(APPEND cp437High "${noBreakSpace}")

# Each character is first replaced by a mark holding its code, so that a byte already written can
# never be read as part of the next character looked for.
string(ASCII 1 mark)
string(ASCII 31 lastControl)
string(ASCII 127 delete)
string(ASCII 128 firstHighByte)
string(ASCII 255 lastHighByte)

# cp437_line(line number out): line in code page 437, or a fatal error naming the line.
function(cp437_line line number out)
  if(line MATCHES "[${mark}-${lastControl}${delete}]")
    message(FATAL_ERROR "release text: line ${number} holds a tab or another control character")
  endif()
  set(code 128)
  foreach(character IN LISTS cp437High)
    string(REPLACE "${character}" "${mark}${code}${mark}" line "${line}")
    math(EXPR code "${code} + 1")
  endforeach()
  if(line MATCHES "[${firstHighByte}-${lastHighByte}]")
    message(FATAL_ERROR "release text: line ${number} holds a character code page 437 does not "
                        "have, or is not UTF-8")
  endif()
  foreach(code RANGE 128 255)
    string(ASCII ${code} byte)
    string(REPLACE "${mark}${code}${mark}" "${byte}" line "${line}")
  endforeach()
  string(LENGTH "${line}" columns)
  if(columns GREATER widestLine)
    message(FATAL_ERROR "release text: line ${number} is ${columns} columns wide, more than "
                        "${widestLine}")
  endif()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" rest)
set(number 0)
set(forThisPlatform TRUE)
set(utf8Text "")
set(cp437Text "")
# Line by line without CMake lists, which would take the text's semicolons and brackets apart.
while(NOT rest STREQUAL "")
  math(EXPR number "${number} + 1")
  string(FIND "${rest}" "\n" end)
  if(end EQUAL -1)
    set(line "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
  endif()
  if(line MATCHES "^@@")
    string(REGEX REPLACE "^@@ *" "" names "${line}")
    string(REPLACE " " ";" names "${names}")
    foreach(name IN LISTS names)
      if(NOT name IN_LIST platforms)
        message(FATAL_ERROR "release text: line ${number} names \"${name}\", not a platform")
      endif()
    endforeach()
    if(names STREQUAL "" OR PLATFORM IN_LIST names)
      set(forThisPlatform TRUE)
    else()
      set(forThisPlatform FALSE)
    endif()
  elseif(forThisPlatform)
    cp437_line("${line}" ${number} encoded)
    string(APPEND utf8Text "${line}\n")
    string(APPEND cp437Text "${encoded}\r\n")
  endif()
endwhile()

if(PLATFORM STREQUAL "windows")
  file(WRITE "${OUTPUT}" "${cp437Text}")
else()
  file(WRITE "${OUTPUT}" "${utf8Text}")
endif()
