#pragma once

#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

/// The way from an object of any kind to its description: what its record holds after the common data.
namespace zkx::dwg {

template <class Io> void transferEntityFields(Io& io, Ref<Io, OdDbEntity> entity);

/// For all that is neither an entity nor a table.
template <class Io> void transferObjectFields(Io& io, Ref<Io, OdDbObject> object);

/// A class is described as a whole where its own `fields` are not all there is to it.
template <class Io> void transferClassOrFields(Io& io, auto& object)
{
    if constexpr (requires { transfer(io, object); })
        transfer(io, object);
    else
        transfer(io, object.fields());
}

} // namespace zkx::dwg
