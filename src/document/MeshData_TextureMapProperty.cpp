#include <MeshData_TextureMapProperty.h>

namespace
{
  struct ChannelNames
  {
    const char* Name;
    const char* Id;
  };

  const ChannelNames THE_CHANNELS[] = {
    { "Color", "texprop_color" },
    { "Emissive", "texprop_emissive" },
    { "Occlusion", "texprop_occlusion" },
    { "Normal", "texprop_normal" },
    { "Normal RGB", "texprop_normalrgb" },
    { "Metal-roughness", "texprop_metalroughness" },
    { "Metal-roughness RGB", "texprop_metalroughnessrgb" },
  };

  const ChannelNames* findChannel(const MeshData_TextureMapProperty::Filter theFilter)
  {
    const int anIndex = static_cast<int>(theFilter);
    const int aCount = static_cast<int>(sizeof(THE_CHANNELS) / sizeof(THE_CHANNELS[0]));
    return anIndex >= 0 && anIndex < aCount ? &THE_CHANNELS[anIndex] : nullptr;
  }
}

const char* MeshData_TextureMapProperty::FilterName(const Filter theFilter)
{
  const ChannelNames* aChannel = findChannel(theFilter);
  return aChannel != nullptr ? aChannel->Name : "";
}

const char* MeshData_TextureMapProperty::FilterId(const Filter theFilter)
{
  const ChannelNames* aChannel = findChannel(theFilter);
  return aChannel != nullptr ? aChannel->Id : "";
}

MeshData_TextureMapProperty::MeshData_TextureMapProperty(const Filter theFilter)
: MeshData_ScalarProperty(FilterName(theFilter), MappingType_Nodal, 0),
  myFilter(theFilter)
{
  myId = FilterId(theFilter);
}
