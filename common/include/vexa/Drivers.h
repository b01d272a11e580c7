/*
 * Drivers.h — the call contract shared by the program, the protocol driver
 * protdrv32 and the serial driver serdrv32.
 *
 * Both driver libraries export one entry point of the shape TDriverProc.
 * Only the low seven bits of a command number count (command & 127).
 * len and aux always point to valid integers, also where a command does not
 * use them. Results: 0 success, negative the driver's own errors (DRV_E_*,
 * each with one meaning, listed at the end), positive values only where a
 * command names them:
 *   serial DRV_OPEN        a system error number: the port refused the
 *                          settings of the parameter string
 *   serial DRV_READ        a system error number: the port read failed
 *   serial SER_SETPARAM    options 0, 2, 3, 4: the line error flags
 *                          (LINE_E_*) met while the output drained; the
 *                          setting was made all the same
 *   serial SER_INQUEUE     the number of bytes waiting
 *   protocol DRV_READ      a status answer of the Vexa (RD_*)
 * The protocol driver never passes a system error number up: a failing line
 * ends its call with DRV_E_LINELOST, and PROT_LINEERROR tells the system
 * error number behind it.
 *
 * This header is plain C so that it can be included from either side of the
 * library boundary.
 */
#ifndef VEXA_DRIVERS_H
#define VEXA_DRIVERS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Entry point and callbacks ---------------------------------------- */

typedef int32_t (*TDriverProc)(int32_t command, void* data, int32_t* len, int32_t* aux);

/* The serial driver calls the idle function while it waits for bytes;
 * a non-zero result ends the wait with DRV_E_ABORT. */
typedef int32_t (*TIdleFunc)(void);

/* The program's byte stream, handed to protocol command DRV_READ with
 * selector RD_ARCHIVEDATA. The program owns it; the driver only appends. */
typedef struct TDriverStream {
    void* Context;
    int64_t (*Size)(void* context);                                     /* current size in bytes */
    int32_t (*Append)(void* context, const void* bytes, int32_t count); /* 0 = appended, else failed */
} TDriverStream;

#define DRIVER_ENTRY_NAME "DriverProc"
#define DRIVER_COMMAND_MASK 127

/* ---- Commands common to both drivers ----------------------------------- */

#define DRV_INIT 0
#define DRV_ATTACH 1 /* protocol only */
#define DRV_OPEN 2
#define DRV_WRITE 3
#define DRV_READ 4
#define DRV_CLOSE 6
#define DRV_DETACH 7 /* protocol only */
#define DRV_DONE 8
#define DRV_STATUS 9
#define DRV_IDENT 10

/* ---- Serial driver commands -------------------------------------------- */

#define SER_PURGE 5
#define SER_SETPARAM 11
#define SER_INQUEUE 12
#define SER_TRACE 13
/* aux -> the system error number of the port's first failure since the
 * port was opened (a read, write or queue query the device refused; kept
 * after DRV_CLOSE until the next DRV_OPEN), 0 when it has not failed;
 * result 0. A caller that sees a write fall short or SER_INQUEUE fail asks
 * here why the line went. */
#define SER_LINEERROR 14

/* SER_PURGE flags (len) */
#define PURGE_TX 1
#define PURGE_RX 2

/* SER_SETPARAM options (len); the value goes in aux */
#define OPT_BAUD 0
#define OPT_TIMEOUT 1
#define OPT_DATABITS 2
#define OPT_PARITY 3
#define OPT_STOPBITS 4
#define OPT_IDLEFUNC 5 /* the function goes in data */
#define OPT_CTRLLINES 6
#define OPT_INTERNALTO 7
#define OPT_CHECKPARITY 8

/* OPT_PARITY codes */
#define PARITY_NONE 0
#define PARITY_ODD 1
#define PARITY_EVEN 2
#define PARITY_MARK 3
#define PARITY_SPACE 4

/* OPT_STOPBITS codes */
#define STOPBITS_ONE 0
#define STOPBITS_ONE5 1
#define STOPBITS_TWO 2

/* OPT_CTRLLINES bits: lines that must be present while receiving */
#define CTRL_CTS 1
#define CTRL_DSR 2
#define CTRL_RLSD 4

/* SER_TRACE: len 0 asks whether the trace file is open, len 1 switches
 * logging (aux 1 on, any other value off) */
#define TRACE_QUERY 0
#define TRACE_SWITCH 1

/* A trace of one program run, without TRRS232.TXT: when this environment
 * variable names a file at the moment serdrv32.so is loaded, the driver
 * traces into that file (counter stamps as differences, in microseconds; no
 * size limit) and does not read TRRS232.TXT. The commands and their results
 * stay as they are. A link at the path, another user's file and a file with
 * further names are refused; the file is made owner-only. */
#define SER_TRACE_ENV "VEXA_SERIAL_TRACE"

/* Line error flags reported in aux by the serial DRV_STATUS */
#define LINE_E_OVERRUN 1  /* receive buffer overrun */
#define LINE_E_RXPARITY 4 /* the parity flag; alone it may be ignored */
#define LINE_E_FRAME 8
#define LINE_E_BREAK 16

/* Identification (aux of DRV_IDENT) */
#define SER_IDENT 204
#define PROT_IDENT 101

/* ---- Protocol driver commands ------------------------------------------ */

#define PROT_ISOPEN 5
#define PROT_CLEARDEVICE 12
#define PROT_LINKCHECK 13
/* aux -> the serial driver's system error number behind the last
 * DRV_E_LINELOST (0 when the line has not failed since DRV_INIT); result 0 */
#define PROT_LINEERROR 14

/* DRV_OPEN flags (aux) */
#define OPEN_KEEPBAUD 1
#define OPEN_KEEPFORMAT 2

/* DRV_READ selectors (len) */
#define RD_UNITDATA 0
#define RD_DEVICE 1
#define RD_ARCHIVEINFO 2
#define RD_ARCHIVEDATA 3

/* DRV_WRITE value indexes (len) */
#define WV_DATETIME 0
#define WV_SERIALNO 1
#define WV_READER 2
#define WV_ACCESSCODE 3
#define WV_NUMBER6 4
#define WV_IOSIGN 5
#define WV_RIGHTS 6

/* Buffer sizes the program provides */
#define PROT_OPEN_BUFSIZE 5001
#define PROT_READ_BUFSIZE 4097

/* ---- Status results of DRV_READ --------------------------------------
 * Positive results of a protocol read are the Vexa's status answers "Ed".
 * A block read (selector 0, the Kyto-10 blocks of selector 1) returns d;
 * a list or archive read (the Kyto-20 list of selector 1, selectors 2 and 3)
 * returns d + 1, its E0 being the normal end (returned as 0). */
#define RD_BLOCK_STATUS(d) (d)
#define RD_LIST_STATUS(d) ((d) + 1)
#define RD_STATUS_DIGIT_MAX 9
/* selector 1: E1 to "A": no Kyto-10 record; returned as such when the
 * Kyto-20 request "K" then goes unanswered: no logger left */
#define RD_NOMORE 1
#define RD_LIST_E1 RD_LIST_STATUS(1)        /* 2: E1 ending a list or an archive */
#define RD_STOREANYWAY RD_LIST_STATUS(4)    /* 5: E4 ending an archive: store it all the same */
#define RD_DEVICEFINISHED RD_LIST_STATUS(5) /* 6: E5: the logger is finished */
#define RD_CHECKSUM 15                      /* four checksum failures in a list or archive read */

/* ---- Selector 1: silence and E1 part-way through a logger ----------------
 * RD_NOMORE has one meaning: no logger left. Selector 1 returns it only
 * when the Vexa answered E1 to "A" and then sent no telegram of the
 * Kyto-20 list "K" (no echo, or silence before the first telegram).
 * A "K" list that goes silent after at least one telegram returns
 * DRV_E_TIMEOUT, with DEVCLASS=KYTO20 and the lines received so far in the
 * buffer: a time-out like any other, the logger stays in the Vexa.
 * An E1 to "I" after the "A" block arrived returns RD_BLOCK_STATUS(1) with
 * DEVCLASS=KYTO10 and the lines of "A": a status ending a Kyto-10 record
 * that has begun, not a reason to ask for "K". */

/* ---- State bits (len of DRV_STATUS) ------------------------------------ */

#define ST_INIT 1
#define ST_ATTACHED 4
#define ST_OPEN 8

/* ---- Result codes ---------------------------------------------------------
 * One meaning per code, in both drivers; the commands that return it. */

#define DRV_OK 0
/* protocol PROT_LINKCHECK: the Vexa did not answer the link check */
#define DRV_E_LINK (-1)
/* serial DRV_OPEN: the port cannot be opened (none named, missing, in use) */
#define DRV_E_PORT (-3)
/* serial DRV_READ, passed on by the protocol driver: no byte arrived within
 * the receive time-out */
#define DRV_E_TIMEOUT (-13)
/* protocol DRV_OPEN and DRV_READ with selectors 0 to 2: the text read is
 * longer than the caller's buffer (PROT_OPEN_BUFSIZE, PROT_READ_BUFSIZE less
 * its terminating zero). The buffer holds what fits; the Vexa's answer was
 * read to its end. A logger whose data is longer can never be read out, and
 * it stays in the Vexa in front of the loggers behind it. */
#define DRV_E_TELEGRAM (-14)
/* protocol: a received telegram's checksum was wrong in every attempt */
#define DRV_E_CHECKSUM (-15)
/* protocol: a sent telegram was not acknowledged, or the Vexa did not
 * confirm a deletion */
#define DRV_E_NOACK (-16)
/* both: the driver is inside another call (a callback called back in) */
#define DRV_E_BUSY (-20)
/* both: no such command; protocol PROT_CLEARDEVICE with a len other than 0,
 * a form of the command that does not exist */
#define DRV_E_COMMAND (-21)
/* protocol DRV_READ: unknown selector */
#define DRV_E_SELECTOR (-22)
/* both: the driver is not initialised */
#define DRV_E_NOTINIT (-23)
/* serial: the port is not open; protocol: no connection with the Vexa, or
 * the Vexa did not answer the handshake */
#define DRV_E_NOTOPEN (-24)
/* protocol: no serial driver attached */
#define DRV_E_NOLOWER (-25)
/* protocol DRV_ATTACH: the serial driver is not ready (not initialised,
 * port not open, or line errors pending) */
#define DRV_E_LOWERSTATE (-26)
/* protocol DRV_DETACH, DRV_DONE: a connection is still open */
#define DRV_E_STILLOPEN (-28)
/* protocol DRV_ATTACH: no entry point given */
#define DRV_E_NOENTRY (-29)
/* serial DRV_WRITE, DRV_READ, SER_PURGE, SER_INQUEUE: a line error reported
 * by the port, or a buffer that cannot be cleared; protocol DRV_READ: the
 * program's stream refused bytes */
#define DRV_E_LINE (-30)
/* serial DRV_READ (idle function), protocol DRV_READ (progress callback):
 * the user cancelled */
#define DRV_E_ABORT (-31)
/* protocol DRV_WRITE: the value cannot be converted, or no such value index */
#define DRV_E_VALUE (-32)
/* serial DRV_READ: CTS, DSR or RLSD required but not present */
#define DRV_E_CTS (-33)
#define DRV_E_DSR (-34)
#define DRV_E_RLSD (-35)
/* protocol: the serial driver reported a system error (hang-up, port gone);
 * PROT_LINEERROR tells which */
#define DRV_E_LINELOST (-36)

/* Argument checks and faults inside a driver. Nothing is sent or read. */
/* serial DRV_WRITE, DRV_READ: no data where bytes are to go, or a negative
 * length; protocol DRV_READ: no buffer or stream */
#define DRV_E_ARGUMENT (-38)
/* serial SER_SETPARAM options 0, 2, 3, 4: the port did not take the line
 * setting (a value it cannot do, or the port could not be read); the port
 * keeps its settings, DRV_STATUS tells the error flags read afterwards */
#define DRV_E_SETTING (-39)
/* both: a fault inside the driver (out of memory, an unexpected exception);
 * the command did not finish */
#define DRV_E_INTERNAL (-40)

#ifdef __cplusplus
}
#endif

#endif /* VEXA_DRIVERS_H */
