/* The smallest host: opens a drawing, lists its properties, and saves it as DWG 2000.
 *
 *     cc host.c $(pkg-config --cflags --libs zkxfiles) -o host
 *     ./host bracket.dxf bracket.dwg
 *
 * On Windows it links zkxfiles.dll through its import library, and frees the document with GlobalFree:
 *
 *     i686-w64-mingw32-gcc host.c -Iinclude -L. -lzkxfiles -o host.exe
 */
#include <zkxfiles/zkxfiles.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#define blockSize(block) GlobalSize(block)
#define freeBlock(block) GlobalFree(block)
#else
#define blockSize(block) zkxGlobalSize(block)
#define freeBlock(block) zkxGlobalFree(block)
#endif

static void ZKX_CALLBACK showProgress(int32_t percent)
{
    fprintf(stderr, "%3d%%\r", (int)percent);
}

/* After a call that succeeded, the last error tells of anything that was repaired or left out. */
static void showLastError(void)
{
    if (zkxGetLastError() != ZKX_OK)
        fprintf(stderr, "%s\n", zkxGetLastErrorText());
}

static void listProperties(const char* block, int32_t length)
{
    for (size_t at = 0; at < (size_t)length;) {
        const char* name = block + at;
        const char* value = name + strlen(name) + 1;
        printf("%s: %s\n", name, value);
        at += strlen(name) + strlen(value) + 2;
    }
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s IN OUT.dwg\n", argv[0]);
        return 2;
    }

    char* summary = NULL;
    int32_t summaryLength = 0;
    uint16_t version = 0;
    ZkxGlobal document = zkfopen(argv[1], 0, 0, showProgress, &summary, &summaryLength, &version, NULL);
    showLastError();
    if (!document)
        return EXIT_FAILURE;

    printf("version %d, a document of %lu bytes\n", version, (unsigned long)blockSize(document));
    listProperties(summary, summaryLength);
    free(summary);

    const int32_t saved =
        SaveFromHandle(argv[2], ZKX_SAVE_DWG, ZKX_VERSION_2000, 0, showProgress, document, NULL, 0, NULL, NULL);
    showLastError();
    freeBlock(document);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
