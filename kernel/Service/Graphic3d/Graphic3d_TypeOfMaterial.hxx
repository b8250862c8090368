#ifndef Graphic3d_TypeOfMaterial_HeaderFile
#define Graphic3d_TypeOfMaterial_HeaderFile

//! Where a material's colour comes from.
enum Graphic3d_TypeOfMaterial : int
{
  Graphic3d_MATERIAL_ASPECT = 0, //!< the object's colour, shaded by the material's coefficients
  Graphic3d_MATERIAL_PHYSIC = 1  //!< the material's own colours
};

#endif
