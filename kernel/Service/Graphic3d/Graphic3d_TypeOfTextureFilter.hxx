#ifndef Graphic3d_TypeOfTextureFilter_HeaderFile
#define Graphic3d_TypeOfTextureFilter_HeaderFile

//! How texels are sampled.
enum Graphic3d_TypeOfTextureFilter : int
{
  Graphic3d_TOTF_NEAREST,   //!< nearest texel
  Graphic3d_TOTF_BILINEAR,  //!< blend of the four nearest texels
  Graphic3d_TOTF_TRILINEAR  //!< bilinear on the two nearest mipmap levels, blended
};

#endif
