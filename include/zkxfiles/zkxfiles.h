/* zkxfiles: opens and saves DWG and DXF drawings, plots them as DWF or SVG, and meshes ACIS solids.
 *
 * Calls. The library starts no thread and shows nothing. Every call runs to its end on the caller's thread, and
 * callbacks and window messages arrive on that thread while it runs. Calls are not reentrant: make one at a time, and
 * from a callback or a window procedure make only those under "Platform". No call lets an exception out.
 *
 * Failure. An entry point that fails answers 0 or NULL, leaves an existing output file as it was, and keeps a code and
 * a text for zkxGetLastError and zkxGetLastErrorText.
 *
 * Ownership. Whatever is passed in stays the caller's. Every block that is answered is the caller's, to be freed with
 * zkxGlobalFree (GlobalFree on Windows). File names are the file system's bytes (on Windows, ANSI texts).
 */
#ifndef ZKXFILES_ZKXFILES_H
#define ZKXFILES_ZKXFILES_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
/* On Windows the library speaks the system's own types, and its platform calls are the system's: GlobalLock,
 * GlobalSize and GlobalFree for blocks, SysAllocString and SysFreeString for texts, a real window for the two
 * messages, and the registry under HKEY_CURRENT_USER for the user values. */
#include <windows.h>
#include <wtypes.h>
#ifdef ZKX_BUILDING_LIBRARY
#define ZKX_API __declspec(dllexport)
#else
#define ZKX_API __declspec(dllimport)
#endif
#define ZKX_CALLBACK __stdcall
#else
#define ZKX_API __attribute__((visibility("default")))
#define ZKX_CALLBACK
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Types ---- */

#ifdef _WIN32
/** A movable global memory block, from GlobalAlloc. */
typedef HGLOBAL ZkxGlobal;

/** The window that gets the library's two messages. */
typedef HWND ZkxWindowHandle;

/** A BSTR, from SysAllocString. */
typedef BSTR ZkxBstr;
#else
/** A global memory block. A handle that is stale, or not the library's, is refused and never followed. */
typedef struct ZkxGlobalBlock* ZkxGlobal;

/** A receiver of the library's two messages; see zkxCreateWindow. */
typedef struct ZkxWindow* ZkxWindowHandle;

/** A BSTR: UTF-16 units ended by a zero, which only zkxSysAllocString and zkxSysAllocStringLen make. */
typedef uint16_t* ZkxBstr;
#endif

/** Told how far one pass of a call has come. Each pass reports 0 at its start and 0 again at its end; in between the
 *  percentage grows, and may pass 100. */
typedef void(ZKX_CALLBACK* ZkxProgressCallback)(int32_t percent);

/** Asked for the password of the drawing `*drawingName`, and asked again after each wrong one. Sets `*password` to a
 *  new text, or leaves it NULL to give up. The library frees both texts. The name is the file name as the host gave
 *  it, converted as "CPass" is (see ZKX_PASSWORD_MESSAGE). */
typedef void(ZKX_CALLBACK* ZkxPasswordCallback)(ZkxBstr* drawingName, ZkxBstr* password);

/** The output area of a plot, in device units; y runs downwards. */
typedef struct ZkxRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} ZkxRect;

/** Format versions, with the code that a file's header gives for each. */
enum ZkxVersion {
    ZKX_VERSION_R2_5 = 9,       /**< AC1002 */
    ZKX_VERSION_R2_6 = 10,      /**< AC1003 */
    ZKX_VERSION_R9 = 11,        /**< AC1004 */
    ZKX_VERSION_R10 = 13,       /**< AC1006 */
    ZKX_VERSION_R12 = 16,       /**< AC1009 */
    ZKX_VERSION_R13 = 19,       /**< AC1012 */
    ZKX_VERSION_R14_BETA = 20,  /**< AC1013 */
    ZKX_VERSION_R14 = 21,       /**< AC1014 */
    ZKX_VERSION_2000_BETA = 22, /**< AC1500 */
    ZKX_VERSION_2000 = 23,      /**< AC1015 */
    ZKX_VERSION_2004 = 24       /**< AC1018, as is every higher number */
};

/* ---- Opening ---- */

/** Bits of zkfopen's `flags`. */
enum ZkxOpenFlag {
    ZKX_OPEN_RECOVER = 0x0001,          /**< Begin with the recovering read, which audits and repairs. */
    ZKX_OPEN_OEM_TEXT = 0x0004,         /**< Convert texts from the OEM to the ANSI code page. */
    ZKX_OPEN_SKIP_SOLIDS = 0x0008,      /**< Don't turn regions, bodies and 3D solids into blocks of geometry. */
    ZKX_OPEN_KEEP_TEXT_ESCAPES = 0x0200 /**< Leave texts as the drawing has them, \U+XXXX and \M+nXXXX included. */
};

/** Bits of zkfopen's `options`. */
enum ZkxOpenOption {
    ZKX_OPTION_EXPLODE_DIMENSIONS = 0x00020000 /**< Hand dimensions over as lines, arrows and texts. */
};

/** Reads a DWG or DXF drawing and answers it as an exchange document, or NULL. A damaged file is recovered where that
 *  is possible; the call then succeeds, and the last error says what the damage was. It tells likewise of entities that
 *  were too damaged to be converted.
 *
 *  @param fileName      The drawing. Its format is told from its contents.
 *  @param options       ZkxOpenOption bits.
 *  @param flags         ZkxOpenFlag bits.
 *  @param progress      May be NULL. Stays in force until zkfopen, SaveFromHandle or ExportToFile gives another.
 *  @param summary       NULL when not wanted. In: NULL, or a block from malloc, which a successful call frees. Out: the
 *                       summary block, to be freed with free, or NULL when the drawing has no summary information. It
 *                       holds pairs of a name and a value, each ended by a zero byte: those of "Title", "Subject",
 *                       "Author", "Keywords", "Comments" and "HyperlinkBase" that are not empty, then every custom
 *                       property. A call that fails leaves it alone.
 *  @param summaryLength NULL when not wanted. Out: the summary block's length in bytes.
 *  @param fileVersion   NULL when not wanted. Out: the file's ZkxVersion; ZKX_VERSION_2000 when it can't be read.
 *  @param password      May be NULL: the window of SelectWindowHooks is then asked. Stays in force until the next
 *                       zkfopen.
 */
ZKX_API ZkxGlobal zkfopen(const char* fileName, uint32_t options, uint16_t flags, ZkxProgressCallback progress,
                          char** summary, int32_t* summaryLength, uint16_t* fileVersion, ZkxPasswordCallback password);

/** Answers the whole of a DWG or DXF drawing as the text of an AC1015 DXF file, or NULL. Nothing passes through the
 *  exchange document, so what that can't hold is kept too. Damage and passwords are treated as by zkfopen; the
 *  callbacks are those that are in force. */
ZKX_API ZkxGlobal DwgFileToDXFHandle(const char* fileName);

/** Answers the preview bitmap that a drawing stores (a BMP file without its 14-byte file header), or NULL when it has
 *  none or can't be read. */
ZKX_API ZkxGlobal ExtractBmpFromFileToBuffer(const char* fileName);

/* ---- Saving and plotting ---- */

enum ZkxSaveType { ZKX_SAVE_DWG = 0, ZKX_SAVE_DXF = 1, ZKX_SAVE_BINARY_DXF = 2 };

/** Writes an exchange document as a DWG or DXF file. Answers 1 when the file was written, else 0. An entity that can't
 *  be converted is left out; the call then succeeds, and the last error says how many there were, and why.
 *
 *  @param fileName     The file to create or replace.
 *  @param saveType     A ZkxSaveType.
 *  @param version      A ZkxVersion.
 *  @param withPreview  Not 0: store `preview` with the drawing.
 *  @param progress     May be NULL; see zkfopen.
 *  @param document     The exchange document.
 *  @param preview      A bitmap as ExtractBmpFromFileToBuffer answers it, or NULL.
 *  @param previewSize  Its length in bytes.
 *  @param custom       NULL, or points to a block of custom summary properties in the form of zkfopen's summary block.
 *                      Every pair becomes a custom property, whatever its name. It is only read.
 *  @param customLength NULL, or points to that block's length in bytes.
 */
ZKX_API int32_t SaveFromHandle(const char* fileName, int16_t saveType, int16_t version, uint8_t withPreview,
                               ZkxProgressCallback progress, ZkxGlobal document, const void* preview,
                               uint32_t previewSize, char* const* custom, const int32_t* customLength);

enum ZkxExportFormat { ZKX_EXPORT_DWF = 0, ZKX_EXPORT_SVG = 1 };

/** The version of a DWF file and the form of its stream. 0 counts as ZKX_DWF_6_BINARY. */
enum ZkxDwfKind {
    ZKX_DWF_6_BINARY = 1,
    ZKX_DWF_6_TEXT = 2,
    ZKX_DWF_55_COMPRESSED = 3,
    ZKX_DWF_55_BINARY = 4,
    ZKX_DWF_55_TEXT = 5,
    ZKX_DWF_42_COMPRESSED = 6,
    ZKX_DWF_42_BINARY = 7,
    ZKX_DWF_42_TEXT = 8
};

/** Plots the active layout of an exchange document. Answers 1 when the file was written, else 0.
 *
 *  @param fileName  The file to create or replace. The raster images of an SVG go beside it, as PNG files.
 *  @param document  The exchange document. Entry 0 of its palette is the background.
 *  @param progress  May be NULL; see zkfopen.
 *  @param format    A ZkxExportFormat.
 *  @param kind      A ZkxDwfKind; ignored for SVG.
 *  @param reserved1 Ignored.
 *  @param reserved2 Ignored.
 *  @param area      The area into which the layout is fitted; NULL is refused.
 */
ZKX_API int32_t ExportToFile(const char* fileName, ZkxGlobal document, ZkxProgressCallback progress, uint32_t format,
                             uint32_t kind, int32_t reserved1, int32_t reserved2, const ZkxRect* area);

/* ---- Solids ---- */

/** The records of a geometry block. Everything is little-endian and unaligned; a point or a vector is three doubles,
 *  and angles are radians. The block opens with its own length and a zero, both uint32_t. Each record opens with its
 *  size (these eight bytes included) and its type, both uint32_t. Coordinates are not transformed: a pushed transform
 *  applies, inside those pushed before it, until it is popped. */
enum ZkxGeometryRecord {
    ZKX_RECORD_CIRCLE = 2,          /**< centre, radius, normal */
    ZKX_RECORD_CIRCLE_3_POINTS = 3, /**< three points */
    ZKX_RECORD_ARC = 4,             /**< centre, radius, normal, start vector, sweep angle, uint32_t arc type */
    ZKX_RECORD_ARC_3_POINTS = 5,    /**< start, a point between, end, uint32_t arc type */
    ZKX_RECORD_POLYLINE = 6,        /**< uint32_t n, n points */
    /** uint32_t n, n points, uint32_t f, f int32_t: for each face a count, whose sign is to be ignored, and that many
     *  zero-based numbers of points */
    ZKX_RECORD_SHELL = 9,
    ZKX_RECORD_PUSH_TRANSFORM = 29, /**< a 4 x 4 matrix of doubles, row by row */
    ZKX_RECORD_PUSH_NORMAL = 30,    /**< the normal of an object coordinate system, then 13 doubles of padding */
    ZKX_RECORD_POP_TRANSFORM = 31   /**< nothing */
};

/** Meshes the body in an ACIS file (SAT or SAB), and answers a geometry block or NULL. */
ZKX_API ZkxGlobal SatToProxy(const char* fileName);

/** As SatToProxy, for the `length` bytes at `data`, which stay the caller's. A negative length is refused. */
ZKX_API ZkxGlobal ACISDataToProxy(const void* data, int32_t length);

/* ---- The host's window ---- */

/** Sent beside every call of the progress callback, with the percentage as `first` (sign-extended) and 0 as
 *  `second`. */
#define ZKX_PROGRESS_MESSAGE "ZK_CONVERTERPROGRESS"

/** Sent, with 0 and 0, when a password is needed and no password callback is in force. The user value
 *  "CurDrawingName" names the drawing. The procedure sets the user value "CPass" to the password (255 bytes at most,
 *  in the system's ANSI code page; elsewhere in the character set of the host's locale, LC_CTYPE) and
 *  answers ZKX_PASSWORD_READY. Any other answer, or the text "dlgcancel", gives up. */
#define ZKX_PASSWORD_MESSAGE "ZK_GETPASSWORD"
enum { ZKX_PASSWORD_READY = 100 };

/** Names the window that gets the two messages from now on, or none with NULL. Answers `window`. */
ZKX_API ZkxWindowHandle SelectWindowHooks(ZkxWindowHandle window);

/* ---- Platform: the last error ---- */

/** The codes that a host is likely to act on. There are others, which tell kinds of damage apart. */
enum ZkxError {
    ZKX_OK = 0,
    ZKX_ERROR_INVALID_INPUT = 5,
    ZKX_ERROR_OUT_OF_MEMORY = 7,
    ZKX_ERROR_CANT_OPEN_FILE = 28,
    ZKX_ERROR_END_OF_FILE = 29,
    ZKX_ERROR_FILE_WRITE = 31,
    ZKX_ERROR_NO_FILE_NAME = 33,
    ZKX_ERROR_UNKNOWN_FILE_TYPE = 36,
    ZKX_ERROR_UNSUPPORTED_VERSION = 37,
    ZKX_ERROR_ENCRYPTED = 128
};

/** Why the last entry point failed. After one that succeeded it is ZKX_OK, unless something was repaired or left out.
 *  Of the platform calls only zkxSetUserValue, and an allocation, change it, and only when they fail. */
ZKX_API int32_t zkxGetLastError(void);

/** The same as one line for the user, naming the file, the place and the cause; empty for ZKX_OK. It is the library's,
 *  and holds until the last error changes. */
ZKX_API const char* zkxGetLastErrorText(void);

/* ---- Platform: user values ----
 *
 * On Windows they are string values of the registry key HKEY_CURRENT_USER\SOFTWARE\Zelkor\UserValues, read at each
 * call that uses them. Elsewhere zkxSetUserValue and zkxGetUserValue below reach them.
 *
 * "NoPlineWidths"   1: a polyline of varying width is not turned into its outline on opening.
 * "RecoverOnOpen"   The file that the recovering read logs to. Empty, or its own name: no log.
 * "RecoverOnSave"   Not empty: audit and repair before saving, and log to that file unless it is the value's own name.
 * "AnsiCodePage"    The Windows code page of the host's texts, but for a password and the name of its drawing (see
 *                   ZKX_PASSWORD_MESSAGE); 1252 when it is not set. Windows: the system's ANSI code page instead.
 * "CurDrawingName"  See ZKX_PASSWORD_MESSAGE. Never stored; on Windows written to the key for the host to read.
 * "CPass"           See ZKX_PASSWORD_MESSAGE. Never stored; on Windows the host writes it to the key, and the library
 *                   empties it before the message and again as soon as it has read it.
 */

#ifndef _WIN32

/* ---- Platform: global memory ---- */

/** A new block of exactly `size` zero bytes, or NULL. */
ZKX_API ZkxGlobal zkxGlobalAlloc(size_t size);

/** The block's bytes, which stay where they are until it is freed, so that nothing needs unlocking. NULL for an empty
 *  block, and for a handle that is refused. */
ZKX_API void* zkxGlobalLock(ZkxGlobal block);

/** The block's exact length in bytes; 0 for a handle that is refused. */
ZKX_API size_t zkxGlobalSize(ZkxGlobal block);

/** Answers 1, or 0 for NULL and for a handle that is refused. Unloading the library frees every block. */
ZKX_API int32_t zkxGlobalFree(ZkxGlobal block);

/* ---- Platform: BSTR ---- */

/** A copy of the units up to the first zero, or of `length` units. NULL when `units` is NULL or memory is short. */
ZKX_API ZkxBstr zkxSysAllocString(const uint16_t* units);
ZKX_API ZkxBstr zkxSysAllocStringLen(const uint16_t* units, uint32_t length);

/** In units; 0 for NULL. */
ZKX_API uint32_t zkxSysStringLen(ZkxBstr text);

/** Wipes and frees the text. NULL is ignored. */
ZKX_API void zkxSysFreeString(ZkxBstr text);

/* ---- Platform: windows ---- */

/** Receives a message at once, on the thread that sends it: `context` as zkxCreateWindow was given it, the message's
 *  number (see zkxRegisterWindowMessage) and its two parameters. What it answers is the reply. */
typedef intptr_t (*ZkxWindowProcedure)(void* context, uint32_t message, uintptr_t first, intptr_t second);

/** A window whose messages go to `procedure`, along with `context`. NULL when `procedure` is NULL. */
ZKX_API ZkxWindowHandle zkxCreateWindow(ZkxWindowProcedure procedure, void* context);

/** Answers 1, or 0 for a handle that is refused. A window that is destroyed gets no more messages. */
ZKX_API int32_t zkxDestroyWindow(ZkxWindowHandle window);

/** The number under which the message of that name arrives, the same for every spelling of the name in upper and
 *  lower case; 0 when `name` is NULL. */
ZKX_API uint32_t zkxRegisterWindowMessage(const char* name);

enum ZkxUserValueScope {
    ZKX_SCOPE_PROCESS = 0, /**< Until the library is unloaded; hides a stored value of that name. */
    ZKX_SCOPE_STORED = 1   /**< As a "Name=text" line of $XDG_CONFIG_HOME/zkxfiles/user-values. */
};

/** Sets a value in a ZkxUserValueScope, or removes it when `text` is NULL. Answers 1, or 0 on failure. */
ZKX_API int32_t zkxSetUserValue(const char* name, const char* text, int32_t scope);

/** Copies as much of a value as fits into the `size` bytes of `buffer`, with a zero byte at its end. Answers the size
 *  that the whole value needs, that zero included, or 0 when there is no such value. `buffer` may be NULL. */
ZKX_API size_t zkxGetUserValue(const char* name, char* buffer, size_t size);

#endif

#ifdef __cplusplus
}
#endif

#endif
