#ifndef RWGltf_GltfPrimitiveMode_HeaderFile
#define RWGltf_GltfPrimitiveMode_HeaderFile

//! How the vertices of a primitive make elements.
enum RWGltf_GltfPrimitiveMode : int
{
  RWGltf_GltfPrimitiveMode_UNKNOWN = -1,
  RWGltf_GltfPrimitiveMode_Points = 0,
  RWGltf_GltfPrimitiveMode_Lines = 1,
  RWGltf_GltfPrimitiveMode_LineLoop = 2,
  RWGltf_GltfPrimitiveMode_LineStrip = 3,
  RWGltf_GltfPrimitiveMode_Triangles = 4,
  RWGltf_GltfPrimitiveMode_TriangleStrip = 5,
  RWGltf_GltfPrimitiveMode_TriangleFan = 6
};

#endif
