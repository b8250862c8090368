#ifndef Poly_MeshPurpose_HeaderFile
#define Poly_MeshPurpose_HeaderFile

//! What a triangulation is meant for; bits may be combined.
enum Poly_MeshPurpose : unsigned int
{
  Poly_MeshPurpose_NONE = 0,
  Poly_MeshPurpose_Calculation = 0x0001,
  Poly_MeshPurpose_Presentation = 0x0002,
  Poly_MeshPurpose_Active = 0x0004,
  Poly_MeshPurpose_Loaded = 0x0008,
  Poly_MeshPurpose_AnyFallback = 0x0010,
  Poly_MeshPurpose_USER = 0x0020
};

#endif
