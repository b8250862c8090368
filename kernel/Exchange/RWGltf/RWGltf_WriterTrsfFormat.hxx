#ifndef RWGltf_WriterTrsfFormat_HeaderFile
#define RWGltf_WriterTrsfFormat_HeaderFile

//! How the writer spells node transformations.
enum RWGltf_WriterTrsfFormat : int
{
  //! The shorter of a matrix and translation-rotation-scale: identity
  //! parts are left out.
  RWGltf_WriterTrsfFormat_Compact = 0,
  //! Always a 4x4 column-major "matrix".
  RWGltf_WriterTrsfFormat_Mat4 = 1,
  //! Always "translation", "rotation" and "scale".
  RWGltf_WriterTrsfFormat_TRS = 2
};

#endif
