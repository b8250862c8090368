#ifndef Graphic3d_AlphaMode_HeaderFile
#define Graphic3d_AlphaMode_HeaderFile

//! How the alpha of a material (and of its textures) is used when drawing.
enum Graphic3d_AlphaMode : int
{
  Graphic3d_AlphaMode_BlendAuto = -1, //!< blending when the material is not opaque, opaque drawing otherwise
  Graphic3d_AlphaMode_Opaque    = 0,  //!< alpha ignored
  Graphic3d_AlphaMode_Mask      = 1,  //!< fragments below the cut-off are discarded, the rest is opaque
  Graphic3d_AlphaMode_Blend     = 2,  //!< always blended
  Graphic3d_AlphaMode_MaskBlend = 3   //!< fragments below the cut-off discarded, the rest blended
};

#endif
