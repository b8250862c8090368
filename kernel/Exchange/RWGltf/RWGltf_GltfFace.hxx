#ifndef RWGltf_GltfFace_HeaderFile
#define RWGltf_GltfFace_HeaderFile

#include <RWGltf_GltfAccessor.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFPrs_Style.hxx>

//! The accessors written for one face: its primitive's arrays.
struct RWGltf_GltfFace
{
  RWGltf_GltfAccessor NodePos;   //!< positions (with their bounds)
  RWGltf_GltfAccessor NodeNorm;  //!< normals; Id stays INVALID_ID when none are written
  RWGltf_GltfAccessor NodeUV;    //!< texture coordinates; likewise
  RWGltf_GltfAccessor Indices;   //!< triangle indices
  TopoDS_Shape Shape;            //!< the face, placed within its part
  XCAFPrs_Style Style;           //!< its style
};

#endif
