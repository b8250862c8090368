#ifndef RWMesh_CoordinateSystem_HeaderFile
#define RWMesh_CoordinateSystem_HeaderFile

//! The axis conventions of mesh files, named by their up and forward axes.
//! Zup: Z up, Y forward (the kernel's and most CAD formats'); Yup: Y up,
//! negative Z forward (glTF and most scene formats).
enum RWMesh_CoordinateSystem : int
{
  RWMesh_CoordinateSystem_Undefined = -1,
  RWMesh_CoordinateSystem_posYfwd_posZup = 0,
  RWMesh_CoordinateSystem_negZfwd_posYup,

  RWMesh_CoordinateSystem_Blender = RWMesh_CoordinateSystem_posYfwd_posZup,
  RWMesh_CoordinateSystem_glTF = RWMesh_CoordinateSystem_negZfwd_posYup,

  RWMesh_CoordinateSystem_Zup = RWMesh_CoordinateSystem_Blender,
  RWMesh_CoordinateSystem_Yup = RWMesh_CoordinateSystem_glTF
};

#endif
