// Compound files read by the system's structured storage, over a copy of their bytes in global memory.

#include "module/services/compound_file.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <objbase.h>

#include <cstring>
#include <string>

namespace zkx {
namespace {

// COM objects count their owners, so the pointer gives back its one reference instead of deleting.
template <class Interface> struct Release {
    void operator()(Interface* object) const { object->Release(); }
};
template <class Interface> using ComPtr = std::unique_ptr<Interface, Release<Interface>>;

/// Stream names are Latin-1 here: each byte becomes the character of the same number.
std::wstring widened(std::string_view name)
{
    std::wstring result;
    // Without the step through unsigned char, a signed char of 0xE9 would widen to 0xFFE9.
    for (const char c : name)
        result += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return result;
}

} // namespace

struct CompoundFile::Reader {
    ComPtr<ILockBytes> lockBytes;
    ComPtr<IStorage> storage;
    std::size_t size = 0;
};

CompoundFile::CompoundFile(OdBinaryData bytes) : reader_(std::make_unique<Reader>())
{
    reader_->size = bytes.size();
    // The lock bytes need a movable block.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!block)
        return;
    if (void* locked = GlobalLock(block)) {
        std::memcpy(locked, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    ILockBytes* lockBytes = nullptr;
    // On success the lock bytes own the block and free it with their last release; only after a
    // failure is it still ours to free. Leaving early keeps the storage null, which streamContents
    // answers with no bytes.
    if (FAILED(CreateILockBytesOnHGlobal(block, /*fDeleteOnRelease*/ TRUE, &lockBytes))) {
        GlobalFree(block);
        return;
    }
    reader_->lockBytes.reset(lockBytes);
    IStorage* storage = nullptr;
    if (SUCCEEDED(
            StgOpenStorageOnILockBytes(lockBytes, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, &storage)))
        reader_->storage.reset(storage);
}

CompoundFile::CompoundFile(CompoundFile&&) noexcept = default;

CompoundFile::~CompoundFile()
{
    // A moved-from object has no reader left.
    if (reader_)
        reader_->storage.reset(); // before the bytes under it
}

OdBinaryData CompoundFile::streamContents(std::string_view name) const
{
    if (!reader_->storage)
        return {};
    IStream* opened = nullptr;
    if (FAILED(
            reader_->storage->OpenStream(widened(name).c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &opened)))
        return {};
    const ComPtr<IStream> stream(opened);
    STATSTG status{};
    // No stream can be longer than the file that holds it, so a damaged size is refused before it
    // can ask for a huge allocation. An empty stream gives the same answer as a missing one.
    if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.QuadPart == 0 ||
        status.cbSize.QuadPart > reader_->size)
        return {};
    OdBinaryData contents(static_cast<std::size_t>(status.cbSize.QuadPart));
    ULONG read = 0;
    // A short read counts as a failure, so a caller gets the whole stream or nothing.
    if (FAILED(stream->Read(contents.data(), static_cast<ULONG>(contents.size()), &read)) || read != contents.size())
        return {};
    return contents;
}

} // namespace zkx
