/*
 * Builds an OLE compound file in memory with libgsf, puts one stream into it and returns the bytes
 * of the whole.
 */
#include "tests/module/compound_file_maker.h"

#include "kit/base/array.h"

#include <gsf/gsf.h>

#include <initializer_list>

namespace zkx {

std::string compoundFile(const char* streamName, std::string_view contents)
{
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* root = gsf_outfile_msole_new(memory);
    GsfOutput* child = gsf_outfile_new_child(root, streamName, /*is_dir*/ FALSE);
    gsf_output_write(child, contents.size(), reinterpret_cast<const guint8*>(contents.data()));
    // The child is closed before the root, because closing the root writes the directory that
    // describes its streams.
    gsf_output_close(child);
    gsf_output_close(GSF_OUTPUT(root));
    // The bytes belong to the memory output, so they are copied before it is let go.
    std::string file(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory))),
                     static_cast<std::size_t>(gsf_output_size(memory)));
    for (void* object : std::initializer_list<void*>{child, root, memory})
        g_object_unref(object);
    return file;
}

} // namespace zkx
