#ifndef RWGltf_GltfArrayType_HeaderFile
#define RWGltf_GltfArrayType_HeaderFile

//! What one array of a mesh primitive holds.
enum RWGltf_GltfArrayType : int
{
  RWGltf_GltfArrayType_UNKNOWN = 0, //!< an attribute the reader does not know
  RWGltf_GltfArrayType_Indices,     //!< "indices"
  RWGltf_GltfArrayType_Position,    //!< "POSITION"
  RWGltf_GltfArrayType_Normal,      //!< "NORMAL"
  RWGltf_GltfArrayType_Color,       //!< "COLOR_0"
  RWGltf_GltfArrayType_TCoord0,     //!< "TEXCOORD_0"
  RWGltf_GltfArrayType_TCoord1,     //!< "TEXCOORD_1"
  RWGltf_GltfArrayType_Joint,       //!< "JOINTS_0"
  RWGltf_GltfArrayType_Weight       //!< "WEIGHTS_0"
};

//! The array type of an attribute name of a primitive.
inline RWGltf_GltfArrayType RWGltf_GltfParseAttribType(const char* theName)
{
  struct Entry { const char* Name; RWGltf_GltfArrayType Type; };
  static const Entry THE_ENTRIES[] = {
    {"POSITION", RWGltf_GltfArrayType_Position}, {"NORMAL", RWGltf_GltfArrayType_Normal},
    {"COLOR_0", RWGltf_GltfArrayType_Color},     {"TEXCOORD_0", RWGltf_GltfArrayType_TCoord0},
    {"TEXCOORD_1", RWGltf_GltfArrayType_TCoord1}, {"JOINTS_0", RWGltf_GltfArrayType_Joint},
    {"WEIGHTS_0", RWGltf_GltfArrayType_Weight}};
  for (const Entry& anEntry : THE_ENTRIES)
  {
    const char* aName = anEntry.Name;
    const char* aText = theName;
    while (*aName != '\0' && *aName == *aText)
    {
      ++aName;
      ++aText;
    }
    if (*aName == '\0' && *aText == '\0')
      return anEntry.Type;
  }
  return RWGltf_GltfArrayType_UNKNOWN;
}

#endif
