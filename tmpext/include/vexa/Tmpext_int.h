/* Import declaration of the outside library tmpext (libtmpext.so): the
 * extension text of a temp file number. The program binds it at load time,
 * so it does not start without the library. */
#ifndef VEXA_TMPEXT_INT_H
#define VEXA_TMPEXT_INT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(TMPEXT_BUILDING)
#define TMPEXT_API __attribute__((visibility("default")))
#else
#define TMPEXT_API
#endif

/* Size of the buffer NumToExt writes into, including the terminating zero. */
#define TMPEXT_BUFFER_SIZE 16

/* Writes the extension for number (without the dot) as zero-terminated text
 * into buffer, which holds TMPEXT_BUFFER_SIZE bytes:
 *   mode 'N': decimal,                       "000".."999"
 *   mode 'H': upper-case hexadecimal,        "000".."FFF"
 *   mode 'A': base 36, digits 0-9 then A-Z,  "000".."ZZZ"
 * always at least three digits, zero-padded. Numbers beyond three digits
 * simply take more digits in the same base: 46656 in mode 'A' is "1000",
 * 4096 in mode 'H' is "1000", 1000 in mode 'N' is "1000". So within a mode
 * different numbers give different extensions, and no extension holds
 * anything but 0-9 and A-Z (at most five characters for 65535).
 * Returns the length written, or -1 (with an empty text when buffer is not
 * null) for an unknown mode or a null buffer. */
TMPEXT_API int32_t NumToExt(uint16_t number, char mode, char* buffer);

#ifdef __cplusplus
}
#endif

#endif
