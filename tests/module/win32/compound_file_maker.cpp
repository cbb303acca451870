/*
 * Builds an OLE compound file with the system's structured storage over a block of memory, puts
 * one stream into it and returns the bytes of the whole.
 */
#include "tests/module/compound_file_maker.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <objbase.h>

#include <stdexcept>

namespace zkx {

std::string compoundFile(const char* streamName, std::string_view contents)
{
    ILockBytes* bytes = nullptr;
    IStorage* root = nullptr;
    IStream* child = nullptr;
    std::wstring name;
    // Going through unsigned char keeps a byte above 0x7F from being widened as a negative number.
    for (const char* c = streamName; *c; ++c)
        name += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    const DWORD mode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
    // TRUE ties the memory to the byte array, so the last release of that frees it.
    if (FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes)) ||
        FAILED(StgCreateDocfileOnILockBytes(bytes, mode, 0, &root)) ||
        FAILED(root->CreateStream(name.c_str(), mode, 0, 0, &child)))
        throw std::runtime_error("no compound file");
    child->Write(contents.data(), static_cast<ULONG>(contents.size()), nullptr);
    child->Release();
    // The size is taken after the stream is released and the root committed, so that what they
    // held back is in the bytes.
    root->Commit(STGC_DEFAULT);
    root->Release();

    STATSTG status{};
    bytes->Stat(&status, STATFLAG_NONAME);
    std::string file(static_cast<std::size_t>(status.cbSize.QuadPart), '\0');
    ULARGE_INTEGER start{};
    ULONG read = 0;
    bytes->ReadAt(start, file.data(), static_cast<ULONG>(file.size()), &read);
    bytes->Release();
    return file;
}

} // namespace zkx
