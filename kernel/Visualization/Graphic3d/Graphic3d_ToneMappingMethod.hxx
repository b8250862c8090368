#ifndef Graphic3d_ToneMappingMethod_HeaderFile
#define Graphic3d_ToneMappingMethod_HeaderFile

enum Graphic3d_ToneMappingMethod : int
{
  Graphic3d_ToneMappingMethod_Disabled = 0,
  Graphic3d_ToneMappingMethod_Filmic
};

#endif
