/* window_host LOCKED.dwg PASSWORD
 *
 * A Windows host of the DLL, written in C against the header as a host is: it links the import library, makes a
 * hidden window of its own and names it with SelectWindowHooks. The window follows the progress, and answers the
 * password request as a host's dialog would, through the user values of the registry: it reads the drawing's name
 * from "CurDrawingName", writes what the user typed to "CPass" and answers ZKX_PASSWORD_READY. LOCKED.dwg holds three
 * lines and is protected by PASSWORD. Prints what fails and exits 1, or exits 0.
 */
#include <zkxfiles/zkxfiles.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* const kUserValues = "SOFTWARE\\Zelkor\\UserValues";

static int failures = 0;

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "%s:%d: %s: failed: %s\n", __FILE__, __LINE__, scenario, #condition);                      \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

static const char* scenario = "";

/* ---- The user values, as the host reads and writes them ---- */

static void writeUserValue(const char* name, const char* text)
{
    HKEY key = NULL;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kUserValues, 0, NULL, 0, KEY_SET_VALUE, NULL, &key, NULL) == ERROR_SUCCESS) {
        /* With its terminating zero, as most programs write a string value. */
        RegSetValueExA(key, name, 0, REG_SZ, (const BYTE*)text, (DWORD)strlen(text) + 1);
        RegCloseKey(key);
    }
}

/* The value's text, or "(none)" when there is no such value. The library writes its values without a terminating
 * zero, as the registry allows, so the host ends the text itself where the data ends. */
static const char* readUserValue(const char* name, char* text, DWORD size)
{
    DWORD length = size - 1;
    if (RegGetValueA(HKEY_CURRENT_USER, kUserValues, name, RRF_RT_REG_SZ, NULL, text, &length) == ERROR_SUCCESS)
        text[length] = '\0';
    else
        snprintf(text, size, "(none)");
    return text;
}

/* ---- The host's window ---- */

/* What the user answers to one request: the text typed, and how the dialog ends. */
typedef struct Answer {
    const char* typed;
    LRESULT reply;
} Answer;

static struct Window {
    UINT progressMessage;
    UINT passwordMessage;
    /* The answers in turn; a request beyond them is refused, as when the dialog is closed. */
    const Answer* answers;
    int answerCount;
    int requests;
    char drawingName[MAX_PATH];
    int cPassWasEmpty;
    int progressReports;
    int firstPercent;
    int lastPercent;
    int highestPercent;
} window;

static LRESULT CALLBACK hostWindow(HWND handle, UINT message, WPARAM first, LPARAM second)
{
    if (message == window.progressMessage) {
        const int percent = (int)first;
        if (window.progressReports++ == 0)
            window.firstPercent = percent;
        window.lastPercent = percent;
        if (percent > window.highestPercent)
            window.highestPercent = percent;
        return 0;
    }
    if (message == window.passwordMessage) {
        char pass[256];
        readUserValue("CurDrawingName", window.drawingName, sizeof window.drawingName);
        window.cPassWasEmpty = window.cPassWasEmpty && strcmp(readUserValue("CPass", pass, sizeof pass), "") == 0;
        const int asked = window.requests++;
        if (asked >= window.answerCount)
            return 0;
        writeUserValue("CPass", window.answers[asked].typed);
        return window.answers[asked].reply;
    }
    return DefWindowProcA(handle, message, first, second);
}

static HWND createHostWindow(void)
{
    WNDCLASSA windowClass;
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = hostWindow;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = "ZkxWindowHost";
    if (!RegisterClassA(&windowClass))
        return NULL;
    /* A message-only window: real, and never shown. */
    return CreateWindowExA(0, "ZkxWindowHost", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, GetModuleHandleA(NULL), NULL);
}

/* Forgets what the window saw, and gives it the user's answers for the next call. */
static void expect(const char* name, const Answer* answers, int answerCount)
{
    scenario = name;
    window.answers = answers;
    window.answerCount = answerCount;
    window.requests = 0;
    window.drawingName[0] = '\0';
    window.cPassWasEmpty = 1;
    window.progressReports = window.firstPercent = window.lastPercent = window.highestPercent = 0;
    /* Left over from an earlier run of the host: the library must not take it for an answer. */
    writeUserValue("CPass", "left over");
}

/* ---- What arrived ---- */

/* The number of entities of that type in a DXF text: group code 0 followed by the type. */
static int countEntities(const char* dxf, size_t length, const char* type)
{
    int count = 0;
    int previousIsZero = 0;
    for (size_t at = 0; at < length;) {
        size_t end = at;
        while (end < length && dxf[end] != '\n')
            ++end;
        size_t first = at, last = end;
        while (first < last && (dxf[first] == ' ' || dxf[first] == '\t'))
            ++first;
        while (last > first && (dxf[last - 1] == '\r' || dxf[last - 1] == ' '))
            --last;
        const size_t size = last - first;
        if (previousIsZero && size == strlen(type) && memcmp(dxf + first, type, size) == 0)
            ++count;
        previousIsZero = size == 1 && dxf[first] == '0';
        at = end + 1;
    }
    return count;
}

static int linesInFile(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return -1;
    static char text[1 << 20];
    const size_t length = fread(text, 1, sizeof text, file);
    fclose(file);
    return countEntities(text, length, "LINE");
}

static int linesInBlock(HGLOBAL block)
{
    const char* text = (const char*)GlobalLock(block);
    const int count = text ? countEntities(text, GlobalSize(block), "LINE") : -1;
    GlobalUnlock(block);
    return count;
}

/* ---- The password callback, which a host may give instead ---- */

static const char* givenPassword;
static int callbackRequests;

/* Gives the password once, and then gives up. */
static void ZKX_CALLBACK answerWithPassword(ZkxBstr* drawingName, ZkxBstr* password)
{
    (void)drawingName;
    if (callbackRequests++ > 0)
        return;
    WCHAR units[256];
    MultiByteToWideChar(CP_ACP, 0, givenPassword, -1, units, 256);
    *password = SysAllocString(units);
}

/* ---- The host's calls ---- */

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s LOCKED.dwg PASSWORD\n", argv[0]);
        return 2;
    }
    const char* drawing = argv[1];
    const char* password = argv[2];
    givenPassword = password;
    char saved[MAX_PATH];
    snprintf(saved, sizeof saved, "%s.dxf", drawing);
    char value[256];

    window.progressMessage = RegisterWindowMessageA(ZKX_PROGRESS_MESSAGE);
    window.passwordMessage = RegisterWindowMessageA(ZKX_PASSWORD_MESSAGE);
    const HWND handle = createHostWindow();
    scenario = "the host's window";
    CHECK(handle != NULL);
    CHECK(SelectWindowHooks(handle) == handle);

    {
        const Answer answers[] = {{password, ZKX_PASSWORD_READY}};
        expect("the password, typed at once", answers, 1);
        uint16_t version = 0;
        const HGLOBAL document = zkfopen(drawing, 0, 0, NULL, NULL, NULL, &version, NULL);
        CHECK(document != NULL);
        CHECK(window.requests == 1);
        CHECK(strcmp(window.drawingName, drawing) == 0);
        CHECK(window.cPassWasEmpty);
        CHECK(strcmp(readUserValue("CPass", value, sizeof value), "") == 0);
        CHECK(version == ZKX_VERSION_2004);
        CHECK(window.progressReports > 2);
        CHECK(window.firstPercent == 0 && window.lastPercent == 0 && window.highestPercent > 0);
        if (document) {
            CHECK(SaveFromHandle(saved, ZKX_SAVE_DXF, ZKX_VERSION_2000, 0, NULL, document, NULL, 0, NULL, NULL) == 1);
            CHECK(linesInFile(saved) == 3);
            CHECK(GlobalFree(document) == NULL);
        }
    }
    {
        const Answer answers[] = {{"wrong", ZKX_PASSWORD_READY}, {password, ZKX_PASSWORD_READY}};
        expect("a wrong password, then the right one", answers, 2);
        const HGLOBAL dxf = DwgFileToDXFHandle(drawing);
        CHECK(dxf != NULL);
        CHECK(window.requests == 2);
        if (dxf) {
            CHECK(linesInBlock(dxf) == 3);
            GlobalFree(dxf);
        }
    }
    {
        const Answer answers[] = {{"wrong", ZKX_PASSWORD_READY}, {"dlgcancel", ZKX_PASSWORD_READY}};
        expect("a wrong password, then the dialog cancelled", answers, 2);
        uint16_t version = 0;
        CHECK(zkfopen(drawing, 0, 0, NULL, NULL, NULL, &version, NULL) == NULL);
        CHECK(window.requests == 2);
        CHECK(zkxGetLastError() == ZKX_ERROR_ENCRYPTED);
        CHECK(strstr(zkxGetLastErrorText(), drawing) != NULL);
        CHECK(version == ZKX_VERSION_2000);
        CHECK(strcmp(readUserValue("CPass", value, sizeof value), "") == 0);
    }
    {
        /* The dialog ends otherwise than with ZKX_PASSWORD_READY: what "CPass" holds doesn't count. */
        const Answer answers[] = {{password, IDCANCEL}};
        expect("the right password, but the dialog not confirmed", answers, 1);
        CHECK(zkfopen(drawing, 0, 0, NULL, NULL, NULL, NULL, NULL) == NULL);
        CHECK(window.requests == 1);
        CHECK(zkxGetLastError() == ZKX_ERROR_ENCRYPTED);
    }
    {
        /* With a password callback in force the window is not asked, and the user values stay as they were. */
        expect("a password callback beside the window", NULL, 0);
        writeUserValue("CurDrawingName", "unchanged");
        const HGLOBAL document = zkfopen(drawing, 0, 0, NULL, NULL, NULL, NULL, answerWithPassword);
        CHECK(document != NULL);
        CHECK(callbackRequests == 1);
        CHECK(window.requests == 0);
        CHECK(window.progressReports > 0);
        CHECK(strcmp(readUserValue("CurDrawingName", value, sizeof value), "unchanged") == 0);
        GlobalFree(document);
    }
    {
        expect("no window", NULL, 0);
        SelectWindowHooks(NULL);
        CHECK(zkfopen(drawing, 0, 0, NULL, NULL, NULL, NULL, NULL) == NULL);
        CHECK(zkxGetLastError() == ZKX_ERROR_ENCRYPTED);
        CHECK(window.requests == 0 && window.progressReports == 0);
    }

    DestroyWindow(handle);
    DeleteFileA(saved);
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kUserValues, "CPass");
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kUserValues, "CurDrawingName");
    if (failures == 0)
        printf("window_host: passed\n");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
